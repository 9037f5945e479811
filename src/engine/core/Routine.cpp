/*
 * Runs coroutines in slices across frames by keeping each coroutine frame inside a shared
 * RoutineState in the scheduler's list. Starting a routine moves its handle into such a state,
 * links the promise back to it and resumes it at once. Each co_await then writes a RoutineWait
 * into that state, and later Tick calls test the wait and resume the coroutine. Ending, stopping
 * or losing the owner just sets the done flag; the frame is freed once the last reference to its
 * state goes.
 */
#include "engine/core/Routine.h"

#include "engine/core/AppContext.h"
#include "engine/core/Component.h"
#include "engine/core/FrameDemand.h"
#include "engine/core/Log.h"
#include "engine/core/TimeState.h"

#include <algorithm>
#include <exception>

namespace tintora {

void Routine::promise_type::unhandled_exception() {
    // The exception stops here: the coroutine goes on to its final suspend point, Resume marks it
    // done, and a parent waiting on it continues as after a normal end.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("Routine ended by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle)
            handle.destroy();
        handle = o.handle;
        // Ownership of the frame has moved, so the source must not destroy it a second time.
        o.handle = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    // A handle is left here only if the routine was never started, since Release clears it.
    if (handle)
        handle.destroy();
}

void Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
    RoutineState* parentState = parent.promise().state;
    auto& scheduler = AppContext::Current().Routines();
    // The child runs to its first wait inside this call, while the parent is already suspended.
    // Even if it ends at once, the parent stays suspended until a later Tick sees the child's done
    // flag.
    auto child = scheduler.StartChild(*parentState, std::move(*this));
    parentState->wait = RoutineWait{RoutineWait::Kind::Child, 0.0, {}, child};
}

RoutineState::~RoutineState() {
    // Valid both at a wait and after the end, because final_suspend always suspends and so never
    // frees the frame by itself.
    if (handle)
        handle.destroy();
}

bool RoutineHandle::IsRunning() const {
    // The handle holds the state weakly, so a routine already removed by the scheduler also reads
    // as not running.
    auto s = state.lock();
    return s && !s->done;
}

namespace Wait {
void Awaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    h.promise().state->wait = wait;
}

Awaiter NextFrame() {
    return Awaiter{RoutineWait{RoutineWait::Kind::NextFrame, 0.0, {}, {}}};
}

Awaiter Seconds(double seconds) {
    // The due time is fixed when this is called: at game time 2.0, Seconds(0.5) stores 2.5.
    return Awaiter{RoutineWait{RoutineWait::Kind::GameSeconds, Time::TimeSinceStart() + seconds, {}, {}}};
}

Awaiter SecondsRealtime(double seconds) {
    return Awaiter{RoutineWait{RoutineWait::Kind::RealSeconds, Time::UnscaledTime() + seconds, {}, {}}};
}

Awaiter Until(std::function<bool()> condition) {
    return Awaiter{RoutineWait{RoutineWait::Kind::Until, 0.0, std::move(condition), {}}};
}

Awaiter EndOfFrame() {
    return Awaiter{RoutineWait{RoutineWait::Kind::EndOfFrame, 0.0, {}, {}}};
}
} // namespace Wait

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

void RoutineScheduler::Clear() {
    // Destroying frames may release owners whose destructors touch the scheduler: move out first.
    auto old = std::move(running);
    running.clear();
    old.clear();
}

bool RoutineScheduler::OwnerUsable(const RoutineState& state) {
    // Locking the weak owner first keeps the component alive during the check, so the raw pointer
    // is followed only while its object exists.
    auto owner = state.owner.lock();
    return owner && owner->IsAlive() && state.ownerComponent && state.ownerComponent->IsActiveAndEnabled();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h)
        return {};
    auto state = std::make_shared<RoutineState>();
    state->handle = h;
    state->owner = owner.shared_from_this();
    state->ownerComponent = &owner;
    state->startedFrame = AppContext::Current().Time().FrameCount();
    // Must precede the first resume, because awaiters reach the state through the promise.
    h.promise().state = state.get();
    running.push_back(state);
    if (!OwnerUsable(*state)) {
        // No line of the routine's body runs in this case; the next Tick drops the entry.
        state->done = true;
        return RoutineHandle(state);
    }
    Resume(state);
    return RoutineHandle(state);
}

std::shared_ptr<RoutineState> RoutineScheduler::StartChild(RoutineState& parent, Routine routine) {
    // The handle is never null here, as await_ready skips suspension for an empty routine. The
    // child copies the parent's owner, so StopAllOf reaches it too.
    Routine::Handle h = routine.Release();
    auto state = std::make_shared<RoutineState>();
    state->handle = h;
    state->owner = parent.owner;
    state->ownerComponent = parent.ownerComponent;
    state->startedFrame = AppContext::Current().Time().FrameCount();
    h.promise().state = state.get();
    running.push_back(state);
    Resume(state);
    return state;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
    // Cleared before resuming because the coroutine stores its next wait during resume; clearing
    // afterwards would lose it. The frame number is renewed too, so a routine resumed in frame 10
    // can pass a next-frame or timed wait from frame 11 on.
    state->wait = RoutineWait{};
    state->startedFrame = AppContext::Current().Time().FrameCount();
    state->handle.resume();
    if (state->handle.done())
        state->done = true;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    // Only a flag is set, so a routine may stop itself: destroying a coroutine while it executes
    // is not allowed. It then runs on to its next suspension and is not resumed again.
    if (auto s = handle.Lock())
        s->done = true;
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    for (auto& s : running) {
        if (s->ownerComponent == &owner)
            s->done = true;
    }
}

bool RoutineScheduler::IsReady(const RoutineState& s, bool endOfFrame) const {
    const auto& time = AppContext::Current().Time();
    // Absorbs rounding in the summed clock: a wait due at 2.5 counts as over at 2.4999999995.
    constexpr double eps = 1e-9;
    if (endOfFrame)
        return s.wait.kind == RoutineWait::Kind::EndOfFrame;
    switch (s.wait.kind) {
    case RoutineWait::Kind::NextFrame:
        return time.FrameCount() > s.startedFrame;
    case RoutineWait::Kind::GameSeconds:
        return time.FrameCount() > s.startedFrame && time.TimeSinceStart() + eps >= s.wait.until;
    case RoutineWait::Kind::RealSeconds:
        return time.FrameCount() > s.startedFrame && time.UnscaledTime() + eps >= s.wait.until;
    case RoutineWait::Kind::Until:
        // The condition is called only from the frame after the wait began, and an empty one never
        // becomes ready.
        return time.FrameCount() > s.startedFrame && s.wait.condition && s.wait.condition();
    case RoutineWait::Kind::Child:
        // No frame comparison here: the child's done flag alone decides, whether it ended or was
        // stopped.
        return !s.wait.child || s.wait.child->done;
    case RoutineWait::Kind::EndOfFrame:
        return false;
    }
    return false;
}

void RoutineScheduler::Tick(bool endOfFrame) {
    // Routines started during this tick wait for the next one: iterate over a snapshot.
    const auto snapshot = running;
    for (const auto& s : snapshot) {
        // Tested again inside the loop because a routine resumed earlier in this pass may have
        // stopped this one. The snapshot's reference keeps the state valid meanwhile.
        if (s->done)
            continue;
        if (!OwnerUsable(*s)) {
            s->done = true;
            continue;
        }
        if (IsReady(*s, endOfFrame))
            Resume(s);
    }
    // A finished or cancelled routine's frame is destroyed here (children before parents
    // is not required: each frame only refers to its own locals).
    std::erase_if(running, [](const auto& s) { return s->done; });
}

void RoutineScheduler::AddNeeds(FrameDemand& demand) const {
    const auto& time = AppContext::Current().Time();
    for (const auto& s : running) {
        if (s->done)
            continue;
        switch (s->wait.kind) {
        // The remaining game time is converted to unscaled time: due at 10, now at 8 and scale 0.5
        // gives a wake-up 4 unscaled seconds from now.
        case RoutineWait::Kind::GameSeconds:
            // Game time stands still at a zero time scale: such a wait comes due with input.
            if (time.TimeScale() > 0.f)
                demand.WakeAt(time.UnscaledTime() +
                              (s->wait.until - time.TimeSinceStart()) / time.TimeScale());
            break;
        case RoutineWait::Kind::RealSeconds:
            demand.WakeAt(s->wait.until);
            break;
        case RoutineWait::Kind::Child:
            // The child asks for itself; its parent resumes in the frame after it ends.
            if (!s->wait.child || s->wait.child->done)
                demand.KeepRunning("routine");
            break;
        default:
            demand.KeepRunning("routine");
            break;
        }
    }
}

} // namespace tintora
