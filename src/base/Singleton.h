#pragma once
// Singleton<T>: a plain object made with T's default constructor the first time it is
// used; it lives as long as the app context (the whole run in the app, one test in tests).

#include "engine/core/AppContext.h"

namespace tintora {

template <class T> class Singleton {
public:
    static T& I() { return AppContext::Current().Slot<T>(); }
    static T& instance() { return I(); }
};

} // namespace tintora
