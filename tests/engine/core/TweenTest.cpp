/*
 * Tweens are started with a setter callback and advanced by stepping the frame loop, and the
 * values the setters receive are checked at chosen frames. Options are chained on what the start
 * call returns, before the first step. A target's address identifies its tweens for killing, while
 * the animated number reaches the test through the setter alone.
 */
#include "engine/core/Tween.h"
#include "engine/core/AppContext.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/TimeState.h"

#include <gtest/gtest.h>

using namespace tintora;

TEST(Tween, EasingCurves) {
    // InOutQuad in its first half is 2t squared, so 0.25 gives 0.125. The last two cases lie
    // outside 0 to 1 and must be clamped to the ends.
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},     {Ease::InQuad, 0.5f, 0.25f}, {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InQuad, 1.5f, 1.f},   {Ease::OutQuad, -1.f, 0.f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(Evaluate(c.ease, c.t), c.expected);
}

TEST(Tween, ReachesItsEndValueWithItsEasingAndCallsBackOnce) {
    AppContext ctx;
    int target = 0;
    float value = -1.f;
    int completions = 0;
    Tweens::To(&target, 0.f, 10.f, 1.f, [&](float v) { value = v; })->SetEase(Ease::InQuad).OnComplete([&] {
        ++completions;
    });
    ctx.Loop().StepFrames(30); // half way in time: a quarter of the way in value
    EXPECT_NEAR(value, 2.5f, 1e-3f);
    ctx.Loop().StepFrames(30);
    EXPECT_FLOAT_EQ(value, 10.f);
    EXPECT_EQ(completions, 1);
    ctx.Loop().StepFrames(10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(ctx.Tweens().ActiveCount(), 0u);
}

TEST(Tween, KillByTargetStopsOnlyThatTargetsTweens) {
    AppContext ctx;
    int a = 0, b = 0;
    float va = 0.f, vb = 0.f;
    bool aDone = false;
    Tweens::To(&a, 0.f, 1.f, 1.f, [&](float v) { va = v; })->OnComplete([&] { aDone = true; });
    Tweens::To(&b, 0.f, 1.f, 1.f, [&](float v) { vb = v; });
    ctx.Loop().StepFrames(6);
    EXPECT_EQ(Tweens::Kill(&a), 1);
    // Six of the sixty frames have passed, so this is a value part of the way. The next 60 frames
    // are more than the other tween needs to finish.
    const float frozen = va;
    ctx.Loop().StepFrames(60);
    EXPECT_FLOAT_EQ(va, frozen);
    EXPECT_FALSE(aDone);
    EXPECT_FLOAT_EQ(vb, 1.f);
    // Killing with completion jumps to the end and calls back.
    Tweens::To(&a, 0.f, 5.f, 1.f, [&](float v) { va = v; })->OnComplete([&] { aDone = true; });
    // No frame is stepped after the tween starts, so the end value 5 and the callback can come
    // only from this call.
    Tweens::Kill(&a, true);
    EXPECT_FLOAT_EQ(va, 5.f);
    EXPECT_TRUE(aDone);
}

TEST(Tween, UnscaledTweensIgnoreTheTimeScale) {
    AppContext ctx;
    int t = 0;
    float game = 0.f, real = 0.f;
    // Scaled time now stands still. The second tween opts out through SetUpdate(true) and
    // completes its 0.5 s in 30 frames, while the first stays at its start value.
    ctx.Time().SetTimeScale(0.f);
    Tweens::To(&t, 0.f, 1.f, 0.5f, [&](float v) { game = v; })->SetEase(Ease::Linear);
    Tweens::To(&t, 0.f, 1.f, 0.5f, [&](float v) { real = v; })->SetEase(Ease::Linear).SetUpdate(true);
    ctx.Loop().StepFrames(30);
    EXPECT_FLOAT_EQ(game, 0.f);
    EXPECT_FLOAT_EQ(real, 1.f);
}
