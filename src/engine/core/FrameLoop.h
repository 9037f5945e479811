#pragma once
// The frame loop: one Step is one frame. Order within a frame:
//   time advances -> input for the frame -> pending Starts -> Update -> routines ->
//   tweens -> LateUpdate -> end-of-frame routines -> draw.
// The app drives it from a 60 fps timer while frames are needed (engine/platform/FrameDriver,
// engine/core/FrameDemand); tests call Step with a fixed frame time. Main thread only.

#include "engine/core/Event.h"

namespace tintora {

class AppContext;

class FrameLoop {
public:
    explicit FrameLoop(AppContext& appContext) : context(&appContext) {}

    // Runs one frame of `deltaSeconds` real time.
    void Step(float deltaSeconds);
    // Runs `count` frames of `deltaSeconds` each.
    void StepFrames(int count, float deltaSeconds = 1.f / 60.f);
    // Steps frames of `deltaSeconds` until at least `seconds` of real time have passed.
    void StepSeconds(double seconds, float deltaSeconds = 1.f / 60.f);

    // Raised after LateUpdate: views redraw what changed.
    Event<> OnDraw;

private:
    AppContext* context;
};

} // namespace tintora
