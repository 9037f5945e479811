/*
 * Checks how a frame tells its driver whether the next one must follow at once, may wait until a
 * set time, or is not needed. The first test sets up one thing per case on a new context, steps a
 * single 1/60 s frame and takes the need that frame left: a running flag and an absolute due time
 * on the unscaled clock, infinite when nothing is due. The second test makes requests on the
 * demand object directly, without stepping frames, to show how they merge and when they are
 * cleared.
 */
#include "engine/core/FrameDemand.h"
#include "engine/core/AppContext.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/TimeState.h"
#include "engine/core/Tween.h"

#include <Qt>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace tintora;

namespace {
struct Owner : Component {};

Routine WaitSeconds(double seconds) {
    co_await Wait::Seconds(seconds);
}
Routine WaitRealSeconds(double seconds) {
    co_await Wait::SecondsRealtime(seconds);
}
// The condition can turn true at any moment and gives no due time, so its case expects the loop to
// keep running. The flag is read through the pointer and must live as long as the routine does.
Routine WaitUntil(bool* flag) {
    co_await Wait::Until([flag] { return *flag; });
}

// Steps one frame and returns what it asked for.
FrameDemand::Need StepAndTake(AppContext& ctx) {
    ctx.Loop().Step(1.f / 60.f);
    // Taking also clears the need, so the next call starts from nothing and reports its own frame
    // alone.
    return ctx.Demand().Take();
}
} // namespace

// What keeps the loop running, what lets it sleep until a time, and what lets it sleep for
// good: each case sets one thing up on a fresh context and looks at the frame's need.
TEST(FrameDemand, TheLoopAsksForWhatIsPendingAndNothingElse) {
    struct Case {
        const char* name;
        std::function<void(AppContext&, Owner&, bool&)> setUp;
        bool running;
        double wakeInSeconds; // infinity: no due time
    };
    const double none = INFINITY;
    const Case cases[] = {
        {"nothing", [](AppContext&, Owner&, bool&) {}, false, none},
        {"a tween", [](AppContext& c, Owner&, bool&) { c.Tweens().To(nullptr, 0.f, 1.f, 1.f, [](float) {}); },
         true, none},
        {"a held key", [](AppContext& c, Owner&, bool&) { c.GetInput().QueueKey(Qt::Key_Escape, true); },
         true, none},
        {"a held button",
         [](AppContext& c, Owner&, bool&) {
             c.GetInput().QueueMouseButton(Input::LeftButton, true, {5, 5});
         },
         true, none},
        {"a polled routine", [](AppContext&, Owner& o, bool& f) { o.StartCoroutine(WaitUntil(&f)); }, true,
         none},
        {"a routine waiting 2 s of game time",
         [](AppContext&, Owner& o, bool&) { o.StartCoroutine(WaitSeconds(2)); }, false, 2.0},
        {"a routine waiting 3 s of real time",
         [](AppContext&, Owner& o, bool&) { o.StartCoroutine(WaitRealSeconds(3)); }, false, 3.0},
        {"game time at half speed",
         [](AppContext& c, Owner& o, bool&) {
             // At half speed 2 s of game time take 2 / 0.5 = 4 s on the unscaled clock, which is
             // the clock wakeAt uses.
             c.Time().SetTimeScale(0.5f);
             o.StartCoroutine(WaitSeconds(2));
         },
         false, 4.0},
        {"game time stopped",
         [](AppContext& c, Owner& o, bool&) {
             // At scale 0 the 2 s never pass, so no due time exists, and the waiting routine must
             // not keep the loop running either.
             c.Time().SetTimeScale(0.f);
             o.StartCoroutine(WaitSeconds(2));
         },
         false, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppContext ctx;
        auto owner = GameObject::Create("o")->AddComponent<Owner>();
        bool flag = false;
        StepAndTake(ctx); // the context's first frame
        // Waits count from this moment. One counted from the end of the measured step would be due
        // 1/60 s later and miss the 1e-6 tolerance below.
        const double started = ctx.Time().UnscaledTime();
        c.setUp(ctx, *owner, flag);
        const FrameDemand::Need need = StepAndTake(ctx);
        EXPECT_EQ(need.running, c.running);
        if (std::isinf(c.wakeInSeconds))
            EXPECT_TRUE(std::isinf(need.wakeAt));
        else
            EXPECT_NEAR(need.wakeAt - started, c.wakeInSeconds, 1e-6);
    }
}

// Requests merge within a frame: the earliest wake time wins whatever the order (5 after 7), and
// the first reason given is kept.
TEST(FrameDemand, ANeedLastsOneFrameAndWakeCallsTheDriver) {
    AppContext ctx;
    int woken = 0;
    ctx.Demand().SetWaker([&] { ++woken; });
    ctx.Demand().WakeAt(7.0);
    ctx.Demand().WakeAt(5.0);
    ctx.Demand().KeepRunning("first");
    ctx.Demand().KeepRunning("second");
    const FrameDemand::Need need = ctx.Demand().Take();
    EXPECT_TRUE(need.running);
    EXPECT_STREQ(need.why, "first");
    EXPECT_DOUBLE_EQ(need.wakeAt, 5.0);
    // No request was made since the last take, so the need is back to idle.
    EXPECT_FALSE(ctx.Demand().Take().running);
    ctx.Demand().Wake();
    EXPECT_EQ(woken, 1);
    // The need was empty before the wake, so the wake itself both calls the driver and asks for a
    // frame.
    EXPECT_TRUE(ctx.Demand().Pending().running);
}
