#pragma once
// SingletonUI<T>: a UI component (BaseUI) reached through T::I(), with the rules of
// SceneSingleton: the first access finds the first active object with a T, or makes a new
// object "[@T]" with one; later accesses return the cached instance while it lives.
// Derive as `class X : public SingletonUI<X>`.

#include "base/SceneSingleton.h"
#include "engine/core/TypeName.h"
#include "framework/BaseUI.h"

namespace tintora {

template <class T> class SingletonUI : public BaseUI {
public:
    // The same lookup and cache as a SceneSingleton of T.
    static T& I() { return SceneSingleton<T>::I(); }
    static T& instance() { return I(); }
    static bool IsInstanceValid() { return SceneSingleton<T>::IsInstanceValid(); }
    // Editing aid: names the object after the class.
    void Reset() { gameObject().SetName(TypeNameOf<T>()); }
};

} // namespace tintora
