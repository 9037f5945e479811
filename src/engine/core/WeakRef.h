#pragma once
// A reference that does not own its object: for a link back to an owner (an entry to the
// list that holds it), which as a Ref would keep both alive after they are destroyed, since
// each would hold the other's memory. Main thread only.

#include "engine/core/Object.h"

#include <memory>

namespace tintora {

template <class T> class WeakRef {
public:
    WeakRef() = default;
    WeakRef(const Ref<T>& r) : ptr(r.Shared()) {}

    // The object while it lives; absent once it is destroyed or freed.
    Ref<T> Lock() const { return Ref<T>(ptr.lock()); }

private:
    std::weak_ptr<T> ptr;
};

} // namespace tintora
