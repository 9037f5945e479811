#pragma once
// ObjectPool<T>: reuses objects instead of making new ones — page widgets, cells, scene
// objects. T is a handle (QPointer<W>, Ref<GameObject>, std::shared_ptr<X>); the pool
// hands out the most recently released one, or makes one with the factory. `onGet` and
// `onRelease` prepare an object for use and put it away (show / hide, activate /
// deactivate). Releasing an object twice keeps one copy. Main thread only.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace tintora {

template <class T> class ObjectPool {
public:
    using Factory = std::function<T()>;
    using Action = std::function<void(T&)>;

    explicit ObjectPool(Factory factory, Action whenGot = {}, Action whenReleased = {})
        : create(std::move(factory)), onGet(std::move(whenGot)), onRelease(std::move(whenReleased)) {}

    T Get() {
        T item;
        if (free.empty()) {
            item = create();
            ++created;
        } else {
            item = std::move(free.back());
            free.pop_back();
        }
        if (onGet)
            onGet(item);
        return item;
    }

    void Release(T item) {
        if (std::find(free.begin(), free.end(), item) != free.end())
            return;
        if (onRelease)
            onRelease(item);
        free.push_back(std::move(item));
    }

    // Forgets every free object, after `discard` when given.
    void Clear(const Action& discard = {}) {
        if (discard) {
            for (auto& item : free)
                discard(item);
        }
        free.clear();
    }

    std::size_t CountInactive() const { return free.size(); }
    std::size_t CountCreated() const { return created; }

private:
    Factory create;
    Action onGet;
    Action onRelease;
    std::vector<T> free;
    std::size_t created = 0;
};

} // namespace tintora
