#pragma once
// What the frame loop is needed for. An idle app should cost no battery, so the driver
// runs frames only while something asks for them and sleeps otherwise:
//   - during a frame, whatever changes on its own over time (a glide, a countdown shown, a
//     load in flight, a view that has not settled) calls KeepRunning, and whatever is due
//     later (a timer, a mask that expires) calls WakeAt with its due time;
//   - from outside a frame (input, a posted task, a window change) Wake runs a frame soon.
// The frame loop adds its own needs (tweens, routines, held input) at the end of each frame.
// Main thread only.

#include <functional>
#include <limits>
#include <string>

namespace tintora {

class FrameDemand {
public:
    struct Need {
        // A frame is needed at the frame rate; `why` names the first asker (for diagnosis).
        bool running = false;
        const char* why = nullptr;
        // The unscaled frame time by which the next frame is due (infinity: none).
        double wakeAt = std::numeric_limits<double>::infinity();
    };

    // During a frame: the next frame is needed at the frame rate.
    void KeepRunning(const char* why);
    // During a frame: a frame is needed no later than `unscaledTime` (frame clock).
    void WakeAt(double unscaledTime);
    // Outside a frame: something changed that a frame must see.
    void Wake();

    // The driver installs what Wake calls; without one (tests step the loop themselves)
    // Wake only records the need.
    void SetWaker(std::function<void()> waker);
    // What the frame asked for; clears it for the next frame.
    Need Take();
    // What has been asked so far in this frame (tests).
    const Need& Pending() const { return pending; }

private:
    Need pending;
    std::function<void()> waker;
};

} // namespace tintora
