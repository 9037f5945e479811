#pragma once
// Timer: delayed calls on a component. Schedule remembers the component (the last one
// used, shared by the whole run) and starts on it a routine that waits `delay` seconds of
// game time and then calls the task once; the call is lost if the component is disabled
// or destroyed first.

#include "engine/core/Component.h"

#include <functional>

namespace tintora {

struct Timer {
    using Task = std::function<void()>;
    static void Schedule(Component& behaviour, float delay, Task task);
    // The component the last call was scheduled on (empty before the first).
    static Ref<Component> Behaviour();
};

} // namespace tintora
