#pragma once
// RowCell: the placement of cell `index` of `count` equal cells side by side across the
// parent, full height, shrunk by `inset` layout units on each side.

#include "engine/ui/AnchoredRect.h"

namespace tintora {

inline AnchoredRect RowCell(int index, int count, Vec2 inset = {}) {
    AnchoredRect r = AnchoredRect::Stretch();
    const float n = count > 0 ? static_cast<float>(count) : 1.f;
    r.anchorMin = {static_cast<float>(index) / n, 0.f};
    r.anchorMax = {static_cast<float>(index + 1) / n, 1.f};
    r.sizeDelta = {-2.f * inset.x, -2.f * inset.y};
    return r;
}

} // namespace tintora
