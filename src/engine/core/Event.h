#pragma once
// Event<Args...>: a multicast callback list. Subscribe returns a token for Unsubscribe.
// Raising iterates over a snapshot, so handlers may subscribe or unsubscribe (themselves or
// others) while the event is being raised; a handler removed during a raise is not called
// afterwards in that raise. Main thread only.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tintora {

template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Token Subscribe(Handler handler) {
        const Token token = ++lastToken;
        entries.push_back(std::make_shared<Entry>(Entry{token, std::move(handler), true}));
        return token;
    }

    void Unsubscribe(Token token) {
        auto it =
            std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e->token == token; });
        if (it != entries.end()) {
            (*it)->live = false;
            entries.erase(it);
        }
    }

    void Clear() {
        for (auto& e : entries)
            e->live = false;
        entries.clear();
    }

    bool HasSubscribers() const { return !entries.empty(); }
    std::size_t SubscriberCount() const { return entries.size(); }

    void Raise(Args... args) const {
        const auto snapshot = entries;
        for (const auto& e : snapshot) {
            if (e->live)
                e->handler(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    struct Entry {
        Token token;
        Handler handler;
        bool live;
    };
    std::vector<std::shared_ptr<Entry>> entries;
    Token lastToken = 0;
};

} // namespace tintora
