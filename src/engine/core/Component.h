#pragma once
// Component: behaviour attached to a GameObject, with the usual lifecycle:
//   Awake    once, when the object is first active in the hierarchy after the add;
//   OnEnable each time it becomes active and enabled;
//   Start    once, before its first Update (in the next frame's update phase);
//   Update / LateUpdate every frame while active and enabled;
//   OnDisable when it stops being active and enabled (also before destruction);
//   OnDestroy once, when it or its object is destroyed.
// Routines started on a component end silently when it is disabled or destroyed.
// Main thread only.

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <memory>

namespace tintora {

class GameObject;
struct TransformData;

class Component : public Object {
public:
    Component() = default;

    GameObject& gameObject() const { return *owner; }
    Ref<GameObject> GetGameObjectRef() const;
    TransformData& transform() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Starts a routine now: it runs until its first wait before this returns.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // A Ref to this component, typed.
    template <class T> Ref<T> SelfRef() { return Ref<T>(std::static_pointer_cast<T>(shared_from_this())); }

protected:
    void OnDestroyed() override;

private:
    friend class GameObject;
    friend class Scene;
    // Called by GameObject/Scene as the active-and-enabled state changes.
    void RefreshActiveState();

    GameObject* owner = nullptr; // the object owns the component; cleared on destruction
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool wasActiveAndEnabled = false;
};

} // namespace tintora
