/*
 * Stores a rectangle as four corners at z = 0 and rebuilds one from them.
 */
#include "painting/ScreenShape.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace tintora {

Ref<ScreenShape> ScreenShape::Create(Rect screenRect) {
    auto shape = std::make_shared<ScreenShape>();
    shape->SetRect(screenRect);
    return Ref<ScreenShape>(shape);
}

void ScreenShape::SetRect(Rect r) {
    corners = {Vec3{r.x, r.y, 0.f}, Vec3{r.x, r.yMax(), 0.f}, Vec3{r.xMax(), r.yMax(), 0.f},
               Vec3{r.xMax(), r.y, 0.f}};
}

Rect ScreenShape::GetRect() const {
    // Only two opposite corners are read; min and abs keep the size non-negative when they come
    // swapped.
    const Vec3& bl = corners[0];
    const Vec3& tr = corners[2];
    return {std::min(bl.x, tr.x), std::min(bl.y, tr.y), std::abs(tr.x - bl.x), std::abs(tr.y - bl.y)};
}

} // namespace tintora
