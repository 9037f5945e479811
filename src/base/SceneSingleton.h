#pragma once
// SceneSingleton<T>: a scene component reached through T::I(). The first access finds the
// first active object with a T, or makes a new object "[@T]" with one; later accesses
// return the cached instance while it lives. Derive as `class X : public SceneSingleton<X>`.

#include "base/SingletonSlot.h"
#include "engine/core/AppContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"

namespace tintora {

template <class T> class SceneSingleton : public Component {
public:
    static T& I() {
        auto& slot = AppContext::Current().Slot<SingletonSlot<T>>();
        if (!slot.instance) {
            slot.instance = AppContext::Current().GetScene().FindObjectOfType<T>();
            if (!slot.instance)
                slot.instance = GameObject::Create("[@" + TypeNameOf<T>() + "]")->template AddComponent<T>();
        }
        return *slot.instance;
    }
    static T& instance() { return I(); }
    static bool IsInstanceValid() {
        return static_cast<bool>(AppContext::Current().Slot<SingletonSlot<T>>().instance);
    }
    // Editing aid: names the object after the class.
    void Reset() { gameObject().SetName(TypeNameOf<T>()); }
};

} // namespace tintora
