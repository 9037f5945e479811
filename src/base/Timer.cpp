/*
 * Starts each delayed task as a coroutine and keeps the last component used in an app-context
 * slot.
 */
#include "base/Timer.h"

#include "engine/core/AppContext.h"

namespace tintora {

namespace {
struct TimerState {
    Ref<Component> behaviour;
};

// Taken by value, so the coroutine's frame owns the task through the wait.
Routine Delayed(float delay, Timer::Task task) {
    co_await Wait::Seconds(delay);
    if (task)
        task();
}
} // namespace

void Timer::Schedule(Component& behaviour, float delay, Task task) {
    AppContext::Current().Slot<TimerState>().behaviour = behaviour.SelfRef<Component>();
    behaviour.StartCoroutine(Delayed(delay, std::move(task)));
}

Ref<Component> Timer::Behaviour() {
    return AppContext::Current().Slot<TimerState>().behaviour;
}

} // namespace tintora
