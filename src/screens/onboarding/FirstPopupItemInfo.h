#pragma once
// FirstPopupItemInfo: one answer of an onboarding page — its caption (a localisation term),
// its picture and the picture's backdrop (either may be empty).

#include "engine/core/Object.h"
#include "engine/gfx/Sprite.h"

#include <string>

namespace tintora {

struct FirstPopupItemInfo {
    std::string name;
    Ref<Sprite> sprite;
    Ref<Sprite> bg;
};

} // namespace tintora
