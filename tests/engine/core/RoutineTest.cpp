/*
 * Coroutines run on a component while the tests step the frame loop by exact frame counts. Each
 * body writes through pointers into the test's locals, so those locals show how far it has got.
 * The tests pin down when a timed wait resumes, that a routine ends with its owner, and that
 * awaiting a routine holds the awaiting one until the inner one ends. The context is created
 * before any object and lives to the end of each test.
 */
#include "engine/core/AppContext.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/TimeState.h"

#include <gtest/gtest.h>

using namespace tintora;

namespace {
struct Owner : Component {};

Routine WaitThenMark(double seconds, long long* resumedFrame) {
    co_await Wait::Seconds(seconds);
    *resumedFrame = Time::FrameCount();
}

Routine Counter(int* count) {
    for (;;) {
        ++*count;
        co_await Wait::NextFrame();
    }
}

Routine Child(int* steps) {
    ++*steps;
    co_await Wait::NextFrame();
    ++*steps;
}

Routine Parent(int* steps, bool* parentDone) {
    co_await Child(steps);
    *parentDone = true;
}
} // namespace

TEST(Routine, WaitOfOneAndAHalfSecondsResumesOnFrame90) {
    AppContext ctx;
    auto go = GameObject::Create("o");
    auto owner = go->AddComponent<Owner>();
    long long resumed = -1;
    // The marker starts at -1, which is no frame number, so it stays recognisable until the wait
    // ends. At 60 stepped frames a second, 1.5 s is 90 frames: still waiting after 89, resumed on
    // the next.
    owner->StartCoroutine(WaitThenMark(1.5, &resumed));
    ctx.Loop().StepFrames(89);
    EXPECT_EQ(resumed, -1);
    ctx.Loop().StepFrames(1);
    EXPECT_EQ(resumed, 90);
}

TEST(Routine, EndsSilentlyWhenOwnerDisabledOrDestroyed) {
    AppContext ctx;
    auto go = GameObject::Create("o");
    auto owner = go->AddComponent<Owner>();
    int count = 0;
    owner->StartCoroutine(Counter(&count));
    EXPECT_EQ(count, 1); // runs to its first wait at once
    ctx.Loop().StepFrames(3);
    // One increment came from the start itself and one from each of the three frames, 1 + 3 = 4.
    EXPECT_EQ(count, 4);
    owner->SetEnabled(false);
    ctx.Loop().StepFrames(3);
    EXPECT_EQ(count, 4);
    owner->SetEnabled(true); // a stopped routine does not come back
    ctx.Loop().StepFrames(2);
    EXPECT_EQ(count, 4);

    int other = 0;
    // The owner is enabled again, so a fresh routine can start. It counts once at the start, and
    // the destruction comes before a frame could resume it.
    owner->StartCoroutine(Counter(&other));
    go->Destroy();
    ctx.Loop().StepFrames(2);
    EXPECT_EQ(other, 1);
    EXPECT_EQ(ctx.Routines().RunningCount(), 0u);
}

TEST(Routine, AwaitingARoutineWaitsForItsEnd) {
    AppContext ctx;
    auto owner = GameObject::Create("o")->AddComponent<Owner>();
    int steps = 0;
    bool done = false;
    owner->StartCoroutine(Parent(&steps, &done));
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(done);
    // The child was already run to its first wait by the start, so this frame takes its second
    // step and ends it.
    ctx.Loop().StepFrames(1);
    EXPECT_EQ(steps, 2);
    ctx.Loop().StepFrames(1);
    EXPECT_TRUE(done);
}
