#pragma once
// MainThreadQueue: answers of outside services are delivered through it, on the main
// thread, in a LATER frame than the one that posted them (never re-entrantly from inside the
// call that caused them), after at least `delaySeconds` of unscaled time. The queue belongs
// to the current app context and is drained in the update phase of every frame by a hidden
// scene object, made on first use (and again if the scene was cleared).
//
// A posted call that should not outlive its sender captures a weak reference and checks it.

#include <functional>

namespace tintora {

class MainThreadQueue {
public:
    using Task = std::function<void()>;
    static void Post(Task task, double delaySeconds = 0.0);
    // Calls posted and not yet run.
    static int PendingCount();
};

} // namespace tintora
