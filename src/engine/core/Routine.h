#pragma once
// Routines over frames, as C++20 coroutines.
//
//   Routine Blink(Ref<Label> label) {
//       co_await Wait::Seconds(0.5f);     // seconds of game time
//       co_await Wait::NextFrame();
//       co_await Wait::Until([&] { return ready; });
//       co_await OtherRoutine();          // runs it on the same owner and waits for it
//   }
//   component->StartCoroutine(Blink(label));
//
// A routine runs synchronously up to its first wait when started, then is resumed by the
// scheduler once per frame (after Update) when its wait is over. It ends silently when its
// owner component is disabled or destroyed: its frame is destroyed without resuming.
// Coroutine lambdas must not capture by reference anything that dies before the routine:
// prefer member functions or by-value parameters. Main thread only.

#include "engine/core/Object.h"

#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

namespace tintora {

class Component;
class FrameDemand;
class RoutineScheduler;
struct RoutineState;

// The coroutine return type.
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr; // set when started
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(o.handle) { o.handle = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine inside another starts it on the same owner and waits until it ends.
    bool await_ready() const noexcept { return !handle; }
    void await_suspend(std::coroutine_handle<promise_type> parent);
    void await_resume() const noexcept {}

    Handle Release() {
        Handle h = handle;
        handle = nullptr;
        return h;
    }

private:
    Handle handle = nullptr;
};

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { NextFrame, GameSeconds, RealSeconds, Until, Child, EndOfFrame };
    Kind kind = Kind::NextFrame;
    double until = 0.0;
    std::function<bool()> condition;
    std::shared_ptr<RoutineState> child;
};

struct RoutineState {
    Routine::Handle handle = nullptr;
    std::weak_ptr<Object> owner; // a Component
    Component* ownerComponent = nullptr;
    RoutineWait wait;
    long long startedFrame = 0;
    bool done = false;
    ~RoutineState();
};

// A started routine; empty handles are allowed and do nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state(std::move(s)) {}
    bool IsRunning() const;
    std::shared_ptr<RoutineState> Lock() const { return state.lock(); }

private:
    std::weak_ptr<RoutineState> state;
};

namespace Wait {
struct Awaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};
// Resumes in the next frame.
Awaiter NextFrame();
// Resumes in the first frame in which at least `seconds` of game time have passed.
Awaiter Seconds(double seconds);
// The same in unscaled time.
Awaiter SecondsRealtime(double seconds);
// Resumes in the first frame (from the next one on) in which `condition` is true.
Awaiter Until(std::function<bool()> condition);
// Resumes at the end of the current frame (after LateUpdate).
Awaiter EndOfFrame();
} // namespace Wait

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAllOf(const Component& owner);
    // Resumes every routine whose wait is over (the update phase), or the end-of-frame ones.
    void Tick(bool endOfFrame = false);
    std::size_t RunningCount() const { return running.size(); }
    // Asks for the frames the waiting routines need: every frame for a polled or next-frame
    // wait, the due time for a timed one.
    void AddNeeds(FrameDemand& demand) const;
    void Clear();

private:
    friend class Routine;
    std::shared_ptr<RoutineState> StartChild(RoutineState& parent, Routine routine);
    void Resume(const std::shared_ptr<RoutineState>& state);
    static bool OwnerUsable(const RoutineState& state);
    bool IsReady(const RoutineState& state, bool endOfFrame) const;

    std::vector<std::shared_ptr<RoutineState>> running;
};

} // namespace tintora
