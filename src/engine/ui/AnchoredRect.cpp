/*
 * Converts between stored anchors, pivot and sizes and plain rectangles or corner offsets. The
 * factories fill the fields for common placements, Resolve computes the rectangle for a given
 * parent size, and ResolveVisible scales that result about the pivot. The offsets are not stored:
 * they derive from anchoredPosition, sizeDelta and pivot, and their setters change the first two
 * together.
 */
#include "engine/ui/AnchoredRect.h"

namespace tintora {

AnchoredRect AnchoredRect::Stretch() {
    AnchoredRect r;
    r.anchorMin = {0.f, 0.f};
    r.anchorMax = {1.f, 1.f};
    // The default of 100 by 100 would make the rectangle overhang the parent by 50 on each side.
    r.sizeDelta = {0.f, 0.f};
    return r;
}

AnchoredRect AnchoredRect::Fixed(Vec2 anchor, Vec2 size, Vec2 position) {
    AnchoredRect r;
    r.anchorMin = anchor;
    r.anchorMax = anchor;
    r.pivot = anchor;
    r.sizeDelta = size;
    r.anchoredPosition = position;
    return r;
}

AnchoredRect AnchoredRect::TopBand(float top, float height, float inset) {
    AnchoredRect r = Stretch();
    // Collapses the anchor box to the parent's top edge, so sizeDelta.y is the whole height.
    r.anchorMin = {0.f, 1.f};
    r.pivot = {0.5f, 1.f};
    r.anchoredPosition = {0.f, -top};
    // In a parent 400 wide, an inset of 10 gives a width of 380, centred from 10 to 390.
    r.sizeDelta = {-2.f * inset, height};
    return r;
}

AnchoredRect AnchoredRect::BottomBand(float bottom, float height, float inset) {
    AnchoredRect r = Stretch();
    r.anchorMax = {1.f, 0.f};
    r.pivot = {0.5f, 0.f};
    r.anchoredPosition = {0.f, bottom};
    r.sizeDelta = {-2.f * inset, height};
    return r;
}

AnchoredRect AnchoredRect::Inset(float left, float bottom, float right, float top) {
    AnchoredRect r = Stretch();
    // Stretch starts with zero offsets, and each setter leaves the other corner alone, so the two
    // calls could come in either order.
    r.SetOffsetMin({left, bottom});
    r.SetOffsetMax({-right, -top});
    return r;
}

Rect AnchoredRect::Resolve(Vec2 parentSize) const {
    const Vec2 boxMin{anchorMin.x * parentSize.x, anchorMin.y * parentSize.y};
    const Vec2 boxMax{anchorMax.x * parentSize.x, anchorMax.y * parentSize.y};
    const Vec2 size = boxMax - boxMin + sizeDelta;
    // The pivot serves twice: here as a point of the anchor box, below as the point of the
    // rectangle laid on it.
    const Vec2 pivotPoint{boxMin.x + (boxMax.x - boxMin.x) * pivot.x + anchoredPosition.x,
                          boxMin.y + (boxMax.y - boxMin.y) * pivot.y + anchoredPosition.y};
    return {pivotPoint.x - size.x * pivot.x, pivotPoint.y - size.y * pivot.y, size.x, size.y};
}

Rect AnchoredRect::ResolveVisible(Vec2 parentSize) const {
    const Rect r = Resolve(parentSize);
    const Vec2 p{r.x + r.width * pivot.x, r.y + r.height * pivot.y};
    return {p.x + (r.x - p.x) * scale.x, p.y + (r.y - p.y) * scale.y, r.width * scale.x, r.height * scale.y};
}

Vec2 AnchoredRect::OffsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vec2 AnchoredRect::OffsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1.f - pivot.x),
            anchoredPosition.y + sizeDelta.y * (1.f - pivot.y)};
}

void AnchoredRect::SetOffsetMin(Vec2 value) {
    // With pivot.x 0.25 and offsets 0, a value of 10 makes sizeDelta.x -10 and moves the position
    // by 7.5: the left offset becomes 10 and the right stays 0.
    const Vec2 d = value - OffsetMin();
    sizeDelta -= d;
    anchoredPosition += Vec2{d.x * (1.f - pivot.x), d.y * (1.f - pivot.y)};
}

void AnchoredRect::SetOffsetMax(Vec2 value) {
    const Vec2 d = value - OffsetMax();
    sizeDelta += d;
    anchoredPosition += Vec2{d.x * pivot.x, d.y * pivot.y};
}

void AnchoredRect::SetSizeWithCurrentAnchors(int axis, float size, Vec2 parentSize) {
    // Anchors 0 and 1 in a parent 400 wide need -100 for a size of 300. Any axis other than 0
    // counts as y.
    if (axis == 0)
        sizeDelta.x = size - (anchorMax.x - anchorMin.x) * parentSize.x;
    else
        sizeDelta.y = size - (anchorMax.y - anchorMin.y) * parentSize.y;
}

} // namespace tintora
