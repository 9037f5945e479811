/*
 * Points are mapped from screen to world and back through a camera that is first moved and then
 * also rotated, to check scale, origin and direction of turn.
 */
#include "engine/gfx/Camera.h"
#include "engine/core/AppContext.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

using namespace tintora;

TEST(Camera, ScreenAndWorldPointsMapBothWays) {
    AppContext ctx;
    auto cam = GameObject::Create("cam")->AddComponent<Camera>();
    // This is half the visible height: 20 units over 2000 px. The width then shows 10 units, so
    // the corner is (3 - 5, 4 - 10) = (-2, -6).
    cam->orthographicSize = 10.f;
    cam->SetViewSize(1000, 2000); // 100 px per world unit
    cam->gameObject().transform().localPosition = {3.f, 4.f, 0.f};
    const Vec2 centre = cam->ScreenToWorldPoint({500.f, 1000.f});
    EXPECT_NEAR(centre.x, 3.f, 1e-4f);
    EXPECT_NEAR(centre.y, 4.f, 1e-4f);
    const Vec2 corner = cam->ScreenToWorldPoint({0.f, 0.f}); // bottom-left, y up
    EXPECT_NEAR(corner.x, -2.f, 1e-4f);
    EXPECT_NEAR(corner.y, -6.f, 1e-4f);
    cam->gameObject().transform().localRotationZ = 90.f;
    // The point lies (0, 1) from the camera, which is (1, 0) along its turned axes, so x is 500 +
    // 100.
    const Vec2 right = cam->WorldToScreenPoint({3.f, 5.f}); // a unit "up" in the world
    EXPECT_NEAR(right.x, 600.f, 1e-2f);                     // shows to the right when rotated
    EXPECT_NEAR(right.y, 1000.f, 1e-2f);
    const Vec2 back = cam->ScreenToWorldPoint(right);
    EXPECT_NEAR(back.x, 3.f, 1e-4f);
    EXPECT_NEAR(back.y, 5.f, 1e-4f);
}
