#pragma once
// Base of every engine object that can be destroyed while others still refer to it
// (textures, sprites, scene objects, components).
//
// Ownership model, used everywhere: objects are held by std::shared_ptr. Destroy() marks
// the object dead at once and frees what it can; every Ref<T> to it then reads as absent,
// even though the memory lives until the last shared_ptr goes. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

namespace tintora {

class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique in the run, never 0.
    int GetInstanceID() const { return instanceId; }
    bool IsAlive() const { return alive; }

    const std::string& GetName() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    // Marks the object dead and runs OnDestroyed once. Safe to call twice.
    void Destroy();

protected:
    // Release resources here; called once, from Destroy().
    virtual void OnDestroyed() {}

private:
    int instanceId;
    bool alive = true;
    std::string name;
};

// A reference that reads as absent once its object is destroyed.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(std::shared_ptr<T> p) : ptr(std::move(p)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr(other.Shared()) {}

    // The object, or nullptr when unset or destroyed.
    T* Get() const { return ptr && ptr->IsAlive() ? ptr.get() : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // The shared pointer even when destroyed (for identity and ownership), or empty.
    const std::shared_ptr<T>& Shared() const { return ptr; }
    void Reset() { ptr.reset(); }

    // Identity comparison; two refs to the same destroyed object are still equal.
    template <class U> bool operator==(const Ref<U>& o) const { return ptr == o.Shared(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    std::shared_ptr<T> ptr;
};

// Typed access to a shared object as a Ref of a derived type (dynamic cast).
template <class T, class U> Ref<T> RefCast(const Ref<U>& r) {
    return Ref<T>(std::dynamic_pointer_cast<T>(r.Shared()));
}

} // namespace tintora
