#pragma once
// UniqueSceneSingleton<T>: the first T object created becomes the instance (ins()); any
// later T object destroys its whole scene object at creation. Nothing is made on demand.

#include "base/SingletonSlot.h"
#include "engine/core/AppContext.h"
#include "engine/core/GameObject.h"

namespace tintora {

template <class T> class UniqueSceneSingleton : public Component {
public:
    static Ref<T> ins() { return AppContext::Current().Slot<SingletonSlot<T>>().instance; }
    static bool Exists() { return static_cast<bool>(ins()); }

    void Awake() override {
        auto& slot = AppContext::Current().Slot<SingletonSlot<T>>();
        if (slot.instance && slot.instance.Get() != this) {
            duplicate = true;
            gameObject().Destroy();
            return;
        }
        slot.instance = SelfRef<T>();
        OnSingletonAwake();
    }
    void OnDestroy() override {
        if (duplicate)
            return;
        auto& slot = AppContext::Current().Slot<SingletonSlot<T>>();
        if (slot.instance.Shared().get() == this)
            slot.instance.Reset();
        OnSingletonDestroy();
    }

protected:
    virtual void OnSingletonAwake() {}
    virtual void OnSingletonDestroy() {}
    bool IsDuplicate() const { return duplicate; }

private:
    bool duplicate = false;
};

} // namespace tintora
