/*
 * Advances a scaled and an unscaled clock together, one frame per call, and lets static accessors
 * read the current context's clock.
 */
#include "engine/core/TimeState.h"

#include "engine/core/AppContext.h"

namespace tintora {

void TimeState::Advance(float realDelta) {
    unscaledDeltaTime = realDelta;
    deltaTime = realDelta * timeScale;
    unscaledTime += realDelta;
    // Multiplied in double to limit rounding. At scale 0 this adds nothing, yet the frame count
    // still rises.
    time += static_cast<double>(realDelta) * timeScale;
    ++frameCount;
}

float Time::DeltaTime() {
    return AppContext::Current().Time().DeltaTime();
}
float Time::UnscaledDeltaTime() {
    return AppContext::Current().Time().UnscaledDeltaTime();
}
double Time::TimeSinceStart() {
    return AppContext::Current().Time().TimeSinceStart();
}
double Time::UnscaledTime() {
    return AppContext::Current().Time().UnscaledTime();
}
long long Time::FrameCount() {
    return AppContext::Current().Time().FrameCount();
}

} // namespace tintora
