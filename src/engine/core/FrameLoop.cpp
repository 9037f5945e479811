/*
 * Runs one frame by calling the context's parts in a fixed order, then tells FrameDemand which of
 * them still need another. StepFrames and StepSeconds only repeat Step.
 */
#include "engine/core/FrameLoop.h"

#include "engine/core/AppContext.h"
#include "engine/core/FrameDemand.h"
#include "engine/core/Input.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/TimeState.h"
#include "engine/core/Tween.h"

namespace tintora {

void FrameLoop::Step(float deltaSeconds) {
    auto& ctx = *context;
    ctx.Time().Advance(deltaSeconds);
    ctx.GetInput().BeginFrame();
    ctx.GetScene().RunPendingStarts();
    ctx.GetScene().Update();
    ctx.Routines().Tick(false);
    ctx.Tweens().Update(ctx.Time().DeltaTime(), ctx.Time().UnscaledDeltaTime());
    ctx.GetScene().LateUpdate();
    ctx.Routines().Tick(true);
    OnDraw.Raise();
    // What the loop itself knows needs the next frame; components add their own.
    FrameDemand& demand = ctx.Demand();
    if (ctx.Tweens().ActiveCount() > 0)
        demand.KeepRunning("tween");
    if (ctx.GetInput().AnythingHeld())
        demand.KeepRunning("input");
    ctx.Routines().AddNeeds(demand);
}

void FrameLoop::StepFrames(int count, float deltaSeconds) {
    for (int i = 0; i < count; ++i)
        Step(deltaSeconds);
}

void FrameLoop::StepSeconds(double seconds, float deltaSeconds) {
    // The 1e-9 absorbs rounding: when the added frame times end a hair below the goal, it counts
    // as reached and no extra frame runs. The loop ends only if each Step moves UnscaledTime
    // forward.
    const double end = context->Time().UnscaledTime() + seconds - 1e-9;
    while (context->Time().UnscaledTime() < end)
        Step(deltaSeconds);
}

} // namespace tintora
