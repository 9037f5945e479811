#pragma once
// One step of a drag or a wheel turn as the scroll components see it, in layout units with
// y up: where the pointer is and how far it moved since the previous step.

#include "engine/core/Math.h"

namespace tintora {

struct PointerDrag {
    Vec2 position;
    Vec2 delta;
};

} // namespace tintora
