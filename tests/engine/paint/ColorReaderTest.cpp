/*
 * A camera looks at a painted layer while queued mouse events and frame steps drive a colour
 * reader, whose event handler collects what it reports. The scene must be complete and the handler
 * subscribed before the first press. The checks cover an opaque stamp, a translucent one blended
 * with the background, and an inactive reader.
 */
#include "PaintTestSupport.h"

#include "engine/core/AppContext.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Input.h"
#include "engine/gfx/Camera.h"
#include "engine/paint/ColorReader.h"
#include "engine/paint/PaintableTextureRenderer.h"

#include <gtest/gtest.h>

using namespace tintora;
using namespace tintora::painttest;

TEST(ColorReader, RaisesTheColourSeenUnderThePointerWhileDownAndActive) {
    AppContext ctx;
    auto cameraObject = GameObject::Create("camera");
    // With an orthographic size of 5 the 10 by 10 pixel view shows 10 by 10 units around (5, 5).
    // One pixel is then one unit, and pointer positions equal world points.
    cameraObject->transform().localPosition = {5, 5, 0};
    auto camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 5.f;
    camera->SetViewSize(10, 10);
    camera->backgroundColor = Color::White();
    auto layer = MakeLayer(10, 10);
    layer->gameObject().AddComponent<PaintableTextureRenderer>();
    Paint(*layer, Stamp(2, 2, 1.5f, Color::Red()));
    Paint(*layer, Stamp(7, 7, 1.5f, Color(0, 0, 1, 0.5f)));

    auto reader = GameObject::Create("reader")->AddComponent<ColorReader>();
    std::vector<Color> seen;
    reader->OnColorRead.Subscribe([&](const Color& c) { seen.push_back(c); });
    auto& input = ctx.GetInput();
    input.QueueMouseButton(Input::LeftButton, true, {2.5f, 2.5f});
    ctx.Loop().StepFrames(2);
    ASSERT_EQ(seen.size(), 2u) << "every frame the pointer is down";
    EXPECT_NEAR(seen[0].r, 1.f, 0.01f);
    EXPECT_NEAR(seen[0].g, 0.f, 0.01f);
    EXPECT_EQ(seen[0].a, 1.f);

    input.QueuePointerMove({7.5f, 7.5f}); // half-transparent blue over the white background
    input.QueuePointerMove({7.5f, 7.5f});
    ctx.Loop().StepFrames(1);
    // Half blue and half white give red 0.5 * 0 + 0.5 * 1 = 0.5, while blue stays at 1.
    EXPECT_NEAR(seen.back().r, 0.5f, 0.02f);
    EXPECT_NEAR(seen.back().b, 1.f, 0.02f);

    input.QueueMouseButton(Input::LeftButton, false, {7.5f, 7.5f});
    ctx.Loop().StepFrames(2);
    // The count is taken after the release has been processed, so later growth could come only
    // from the second press.
    const std::size_t afterRelease = seen.size();
    reader->gameObject().SetActive(false);
    // This press is over the red stamp that was reported before, so the inactive object is what
    // keeps the count unchanged.
    input.QueueMouseButton(Input::LeftButton, true, {2.5f, 2.5f});
    ctx.Loop().StepFrames(2);
    EXPECT_EQ(seen.size(), afterRelease);
}
