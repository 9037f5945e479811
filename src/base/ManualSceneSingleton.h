#pragma once
// ManualSceneSingleton<T>: the first T object created becomes the instance; later ones
// stay but are not the instance. Nothing is made on demand: I() may be empty.

#include "base/SingletonSlot.h"
#include "engine/core/AppContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"

namespace tintora {

template <class T> class ManualSceneSingleton : public Component {
public:
    static Ref<T> I() { return AppContext::Current().Slot<SingletonSlot<T>>().instance; }
    static Ref<T> instance() { return I(); }
    static void SetInstance(const Ref<T>& value) {
        AppContext::Current().Slot<SingletonSlot<T>>().instance = value;
    }
    static bool IsInstanceValid() { return static_cast<bool>(I()); }
    void Reset() { gameObject().SetName(TypeNameOf<T>()); }

    void Awake() override {
        auto& slot = AppContext::Current().Slot<SingletonSlot<T>>();
        if (!slot.instance)
            slot.instance = SelfRef<T>();
        OnSingletonAwake();
    }
    void OnDestroy() override {
        auto& slot = AppContext::Current().Slot<SingletonSlot<T>>();
        if (slot.instance.Get() == this || (slot.instance.Shared().get() == this))
            slot.instance.Reset();
        OnSingletonDestroy();
    }

protected:
    // Hooks for the concrete class (Awake and OnDestroy are taken by the base).
    virtual void OnSingletonAwake() {}
    virtual void OnSingletonDestroy() {}
};

} // namespace tintora
