#pragma once
// A routine that waits `seconds` of game time and then makes one call; started on a
// component, it is dropped silently if the component goes away first.

#include "engine/core/Routine.h"

#include <functional>

namespace tintora {

inline Routine DelayedCall(double seconds, std::function<void()> call) {
    co_await Wait::Seconds(seconds);
    if (call)
        call();
}

} // namespace tintora
