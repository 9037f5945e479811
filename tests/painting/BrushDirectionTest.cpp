/*
 * Steers a brush through queued pointer input and stepped frames to check the angle PaintDirect
 * writes into the DecalBrush it is given. The jitter test needs no scene: it applies DecalJitter
 * to bare commands and compares them with their values from before.
 */
#include "engine/core/AppContext.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/paint/DecalBrush.h"
#include "engine/paint/DecalJitter.h"
#include "painting/PaintDirect.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tintora;

TEST(BrushDirection, TheDecalTurnsWithTheDragPlusTheOffsetAngle) {
    // The expected angle is the drag's direction plus 90 degrees, wrapped into -180 to 180: left
    // is 180 + 90 = 270, so -90.
    const struct {
        const char* what;
        Vec2 drag;
        float angle;
    } cases[] = {
        {"right", {40.f, 0.f}, 90.f},
        {"down", {0.f, -40.f}, 0.f},
        {"left", {-40.f, 0.f}, -90.f},
        {"up and left", {-40.f, 40.f}, -135.f},
    };
    for (const auto& c : cases) {
        AppContext ctx;
        auto tool = GameObject::Create("tool");
        auto decal = tool->AddComponent<DecalBrush>();
        auto direct = tool->AddComponent<PaintDirect>();
        direct->decal = decal;
        Input& input = ctx.GetInput();
        const Vec2 start{200.f, 200.f};
        input.QueueMouseButton(Input::LeftButton, true, start);
        ctx.Loop().StepFrames(1);
        // Set after the press frame, so the 7 survives only if a frame without movement writes no
        // angle.
        decal->angle = 7.f;
        ctx.Loop().StepFrames(1);
        EXPECT_FLOAT_EQ(decal->angle, 7.f) << c.what << ": no movement keeps the angle";
        input.QueuePointerMove(start + c.drag);
        ctx.Loop().StepFrames(1);
        EXPECT_NEAR(decal->angle, c.angle, 1e-4f) << c.what;
        EXPECT_EQ(direct->previousMousePosition, start + c.drag);

        input.QueueMouseButton(Input::LeftButton, false, start + c.drag);
        // This move runs opposite to the drag; if it still counted, the first case would flip from
        // 90 to -90.
        input.QueuePointerMove(start);
        ctx.Loop().StepFrames(2);
        EXPECT_NEAR(decal->angle, c.angle, 1e-4f) << c.what << ": a pointer that is up turns nothing";
    }
}

TEST(BrushDirection, JitterIsAFunctionOfThePositionAndStaysWithinItsAmounts) {
    DecalJitter jitter{.scatter = 0.5f, .sizeJitter = 0.4f, .opacityJitter = 0.3f, .angleJitter = 30.f};
    float minRadius = 1.f, maxRadius = 0.f, maxShift = 0.f;
    for (int i = 0; i < 400; ++i) {
        DecalCommand c;
        c.position = {0.37f * i, 1.f + 0.11f * i, 0.f};
        c.radius = 2.f;
        c.angle = 10.f;
        DecalCommand again = c;
        const Vec3 stroke = c.position;
        jitter.Apply(c);
        jitter.Apply(again);
        ASSERT_EQ(c.position, again.position) << "the same stamp jitters the same way";
        ASSERT_EQ(c.radius, again.radius);
        const float shift = Vec2::Distance(c.position.XY(), stroke.XY());
        // Scatter is a share of the radius, so the shift is at most 0.5 * 2 = 1; size jitter only
        // shrinks, from 2 down to 1.2.
        EXPECT_LE(shift, 0.5f * 2.f + 1e-5f);
        EXPECT_GE(c.radius, 2.f * 0.6f - 1e-5f);
        EXPECT_LE(c.radius, 2.f);
        EXPECT_GE(c.opacity, 0.7f - 1e-5f);
        EXPECT_LE(std::abs(c.angle - 10.f), 30.f + 1e-4f);
        minRadius = std::min(minRadius, c.radius / 2.f);
        maxRadius = std::max(maxRadius, c.radius / 2.f);
        maxShift = std::max(maxShift, shift);
    }
    // A jitter that did nothing would pass the limits above, so samples must also come near both
    // ends of 0.6 to 1.
    EXPECT_LT(minRadius, 0.65f) << "the whole range is used";
    EXPECT_GT(maxRadius, 0.95f);
    EXPECT_GT(maxShift, 0.9f);

    DecalCommand plain;
    plain.position = {3.f, 4.f, 0.f};
    DecalJitter{}.Apply(plain);
    EXPECT_EQ(plain.position, Vec3(3.f, 4.f, 0.f)) << "no amounts, no jitter";
}
