#pragma once
// The per-context instance cache of one single-instance component class.

#include "engine/core/Object.h"

namespace tintora {

template <class T> struct SingletonSlot { Ref<T> instance; };

} // namespace tintora
