// Strokes follow a curve through their input events: where every stamp of a quick stroke
// lands, measured against the shape the events were taken from.

#include "PaintTestSupport.h"

#include "engine/core/AppContext.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Input.h"
#include "engine/gfx/Camera.h"
#include "engine/paint/DecalBrush.h"
#include "engine/paint/PaintableSprite.h"
#include "engine/paint/StrokeSmoother.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace tintora;
using namespace tintora::painttest;

namespace {

constexpr int Size = 500;
constexpr float Pi = 3.14159265f;

// A layer seen by a camera for which screen pixels are world units and layer pixels; every
// stamp's centre is recorded.
struct Rig {
    Ref<PaintableTexture> layer;
    Ref<DecalBrush> brush;
    std::vector<Vec2> stamps;

    Rig() {
        auto cameraObject = GameObject::Create("camera");
        cameraObject->transform().localPosition = {Size / 2.f, Size / 2.f, 0};
        auto camera = cameraObject->AddComponent<Camera>();
        camera->orthographicSize = Size / 2.f;
        camera->SetViewSize(Size, Size);
        layer = MakeLayer(Size, Size);
        auto sprite = layer->gameObject().AddComponent<PaintableSprite>();
        sprite->camera = camera;
        brush = GameObject::Create("brush")->AddComponent<DecalBrush>();
        brush->radius = 3.f;
        brush->spacing = 0.5f;
        layer->OnAddCommand.Subscribe([this](PaintCommand& c) {
            if (auto* decal = dynamic_cast<DecalCommand*>(&c))
                stamps.push_back(decal->position.XY());
        });
    }

    // One finger through `events`, one a frame, then lifted at the last.
    void Stroke(const std::vector<Vec2>& events) {
        AppContext& ctx = AppContext::Current();
        Input& input = ctx.GetInput();
        input.QueueTouch(0, TouchPhase::Began, events.front());
        ctx.Loop().StepFrames(1);
        for (std::size_t i = 1; i < events.size(); ++i) {
            input.QueueTouch(0, TouchPhase::Moved, events[i]);
            ctx.Loop().StepFrames(1);
        }
        input.QueueTouch(0, TouchPhase::Ended, events.back());
        ctx.Loop().StepFrames(2);
    }
};

std::vector<Vec2> Circle(int events, float degrees, float radius, Vec2 centre) {
    std::vector<Vec2> points;
    for (int i = 0; i < events; ++i) {
        const float a = degrees * Pi / 180.f * static_cast<float>(i) / static_cast<float>(events - 1);
        points.push_back(centre + Vec2{std::cos(a), std::sin(a)} * radius);
    }
    return points;
}

} // namespace

// Twelve events of a quick circle, open (330 degrees) or closed (back to the first point):
// every stamp within 1.5 px of the circle, the end segments included, with no gap, from the
// first event to the last.
TEST(StrokeSmoothing, AQuickCircleIsDrawnRound) {
    const Vec2 centre{250.f, 250.f};
    constexpr float R = 200.f;
    for (const float degrees : {330.f, 360.f}) {
        AppContext ctx;
        Rig rig;
        const std::vector<Vec2> events = Circle(12, degrees, R, centre);
        rig.Stroke(events);
        ASSERT_GT(rig.stamps.size(), 100u) << degrees;
        float worst = 0.f, widestGap = 0.f;
        for (std::size_t i = 0; i < rig.stamps.size(); ++i) {
            worst = std::max(worst, std::fabs((rig.stamps[i] - centre).Magnitude() - R));
            if (i > 0)
                widestGap = std::max(widestGap, Vec2::Distance(rig.stamps[i], rig.stamps[i - 1]));
        }
        EXPECT_LE(worst, 1.5f) << degrees;
        EXPECT_LE(widestGap, rig.brush->StampDistance() * 1.01f) << degrees;
        EXPECT_EQ(rig.stamps.front(), events.front()) << degrees;
        EXPECT_LE(Vec2::Distance(rig.stamps.back(), events.back()), rig.brush->StampDistance()) << degrees;
        // The polygon of the events sags 3.4 px inside the circle between them.
        float sag = 0.f;
        for (std::size_t i = 1; i < events.size(); ++i)
            sag = std::max(sag, R - ((events[i] + events[i - 1]) * 0.5f - centre).Magnitude());
        EXPECT_GT(sag, 3.f);
    }
}

// Unevenly spaced events on a line (a hesitating then fast stroke): every stamp on the line,
// moving forwards, never past either end.
TEST(StrokeSmoothing, AStraightLineStaysStraight) {
    AppContext ctx;
    Rig rig;
    const Vec2 from{20.f, 60.f}, dir = Vec2{0.8f, 0.6f};
    std::vector<Vec2> events;
    for (float t : {0.f, 6.f, 9.f, 80.f, 95.f, 300.f, 310.f, 480.f, 500.f})
        events.push_back(from + dir * t);
    rig.Stroke(events);
    ASSERT_GT(rig.stamps.size(), 300u);
    float along = -1.f;
    for (const Vec2& s : rig.stamps) {
        const Vec2 d = s - from;
        EXPECT_NEAR(d.x * dir.y - d.y * dir.x, 0.f, 0.01f);
        const float t = Vec2::Dot(d, dir);
        EXPECT_GE(t, along - 1e-3f);
        EXPECT_LE(t, 500.f + 1e-3f);
        along = t;
    }
    EXPECT_GT(along, 500.f - rig.brush->StampDistance());
}

// Events a few pixels apart are drawn as they always were: straight from event to event,
// every stamp one spacing on from the last towards the next event.
TEST(StrokeSmoothing, ASlowStrokeIsUnchanged) {
    AppContext ctx;
    Rig rig;
    const std::vector<Vec2> events = Circle(60, 90.f, 150.f, {250.f, 250.f}); // 4 px apart
    rig.Stroke(events);
    const float step = rig.brush->StampDistance();
    std::vector<Vec2> expected = {events.front()};
    for (std::size_t i = 1; i < events.size(); ++i) {
        const Vec2 from = expected.back(), delta = events[i] - from;
        const int count = static_cast<int>(delta.Magnitude() / step);
        for (int k = 1; k <= count; ++k)
            expected.push_back(from + delta / delta.Magnitude() * (step * static_cast<float>(k)));
    }
    ASSERT_EQ(rig.stamps.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_LT(Vec2::Distance(rig.stamps[i], expected[i]), 1e-3f) << i;
}

// The curve's own contract, without a layer: it passes through every event, a hairpin's
// end does not fly off, and two events are a straight segment.
TEST(StrokeSmoothing, TheCurvePassesThroughItsEventsAndKeepsNearThemAtAHairpin) {
    StrokeSmoother smoother;
    const std::vector<Vec2> events = {{0, 0}, {100, 0}, {0, 1}, {100, 2}};
    smoother.Begin(events[0], 0.f, 1.f);
    std::vector<Vec2> path;
    for (std::size_t i = 1; i < events.size(); ++i) {
        smoother.Add(events[i], path);
        if (i >= 2) {
            EXPECT_EQ(path.back(), events[i - 1]);
        }
    }
    smoother.Finish(path);
    EXPECT_EQ(path.back(), events.back());
    for (const Vec2& p : path) {
        EXPECT_GT(p.x, -15.f);
        EXPECT_LT(p.x, 115.f);
        EXPECT_LT(std::fabs(p.y), 15.f);
    }

    path.clear();
    smoother.Begin({0, 0}, 0.f, 1.f);
    smoother.Add({10, 10}, path);
    EXPECT_TRUE(path.empty());
    smoother.Finish(path);
    EXPECT_EQ(path, std::vector<Vec2>{Vec2(10, 10)});
}
