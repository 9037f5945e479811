/*
 * Holds the anchor rectangle, the corner offsets and the scale apart, and derives the shown
 * rectangle from them on demand. The setters of these three store the value and call Sync, which
 * writes VisibleRect into the shape; Move goes through SetOffsets. A shape assigned directly gets
 * its rectangle at the next such change.
 */
#include "painting/NavigationRect.h"

#include <memory>

namespace tintora {

Ref<NavigationRect> NavigationRect::Create(Rect anchorRect, Ref<ScreenShape> shape) {
    auto rect = std::make_shared<NavigationRect>();
    rect->shape = std::move(shape);
    rect->SetAnchorRect(anchorRect);
    return Ref<NavigationRect>(rect);
}

void NavigationRect::SetAnchorRect(Rect value) {
    anchorRect = value;
    Sync();
}

void NavigationRect::SetOffsets(Vec2 min, Vec2 max) {
    offsetMin = min;
    offsetMax = max;
    Sync();
}

void NavigationRect::SetLocalScale(Vec3 value) {
    localScale = value;
    Sync();
}

// VisibleRect takes no account of rotation, so there is nothing to sync.
void NavigationRect::SetLocalRotationZ(float degrees) {
    localRotationZ = degrees;
}

Vec2 NavigationRect::Position() const {
    return Vec2{anchorRect.x + anchorRect.xMax() + offsetMin.x + offsetMax.x,
                anchorRect.y + anchorRect.yMax() + offsetMin.y + offsetMax.y} *
           0.5f;
}

void NavigationRect::Move(Vec2 delta) {
    SetOffsets(offsetMin + delta, offsetMax + delta);
}

Rect NavigationRect::VisibleRect() const {
    const Vec2 lo{anchorRect.x + offsetMin.x, anchorRect.y + offsetMin.y};
    // An anchor from 0 to 100 with x offsets 10 and 30 spans 10 to 130; at scale 2 it keeps centre
    // 70 and runs from -50 to 190.
    const Vec2 hi{anchorRect.xMax() + offsetMax.x, anchorRect.yMax() + offsetMax.y};
    const Vec2 centre = (lo + hi) * 0.5f;
    const float w = (hi.x - lo.x) * localScale.x;
    const float h = (hi.y - lo.y) * localScale.y;
    return {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
}

void NavigationRect::Sync() {
    if (shape)
        shape->SetRect(VisibleRect());
}

} // namespace tintora
