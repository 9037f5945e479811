#pragma once
// EventSubscription<Args...>: one handler on one event for the lifetime of this object.
// It watches the event weakly, so destroying the subscription after the event's owner is
// gone (a widget deleted after its app context, a row outliving its palette) is safe.
// Movable, not copyable. Main thread only.

#include "engine/core/Event.h"

#include <memory>
#include <utility>

namespace tintora {

template <class... Args> class EventSubscription {
public:
    EventSubscription() = default;
    EventSubscription(const std::shared_ptr<Event<Args...>>& event, typename Event<Args...>::Handler handler)
        : target(event), token(event ? event->Subscribe(std::move(handler)) : 0) {}
    EventSubscription(const EventSubscription&) = delete;
    EventSubscription& operator=(const EventSubscription&) = delete;
    EventSubscription(EventSubscription&& other) noexcept { *this = std::move(other); }
    EventSubscription& operator=(EventSubscription&& other) noexcept {
        if (this != &other) {
            Reset();
            target = std::move(other.target);
            token = std::exchange(other.token, 0);
        }
        return *this;
    }
    ~EventSubscription() { Reset(); }

    void Reset() {
        if (auto e = target.lock(); e && token != 0)
            e->Unsubscribe(token);
        target.reset();
        token = 0;
    }
    bool IsActive() const { return token != 0 && !target.expired(); }

private:
    std::weak_ptr<Event<Args...>> target;
    typename Event<Args...>::Token token = 0;
};

} // namespace tintora
