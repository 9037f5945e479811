#pragma once
// PrimaryPointer: this frame's primary pointer — the first touch when a finger is down, else
// the mouse with its left button — read from the engine's input. Main thread only.

#include "engine/core/Math.h"

namespace tintora {

struct PrimaryPointer {
    // Screen pixels, origin bottom-left.
    Vec2 position;
    // Went down this frame.
    bool pressed = false;
    // Down this frame (including the frame it went down).
    bool held = false;
    // Came up this frame.
    bool released = false;

    static PrimaryPointer Read();
};

} // namespace tintora
