#pragma once
// AnchoredRect: the placement of a rectangle inside its parent, in layout units with y up
// (the origin is the parent's bottom-left corner). The familiar rect-transform model:
//   anchorMin / anchorMax  normalised corners of the anchor box inside the parent;
//   pivot                  normalised point of the rectangle that anchoredPosition moves;
//   anchoredPosition       pivot offset from the pivot's point inside the anchor box;
//   sizeDelta              size minus the anchor box's size;
//   scale                  visual scale about the pivot (children scale with it).
// offsetMin / offsetMax are the distances of the lower-left and upper-right corners from the
// anchor box's corners. A plain value type; no invariants.

#include "engine/core/Math.h"

namespace tintora {

struct AnchoredRect {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100.f, 100.f};
    Vec2 scale{1.f, 1.f};

    // Stretched over the whole parent, with zero offsets.
    static AnchoredRect Stretch();
    // A fixed-size rectangle whose anchor and pivot are both `anchor` (e.g. {0.5, 1} for
    // top-centre), offset by `position`.
    static AnchoredRect Fixed(Vec2 anchor, Vec2 size, Vec2 position = {});
    // A band across the parent, `height` high, `top` below its top edge (or `bottom` above
    // its bottom edge), `inset` from the left and right edges.
    static AnchoredRect TopBand(float top, float height, float inset = 0.f);
    static AnchoredRect BottomBand(float bottom, float height, float inset = 0.f);
    // Stretched over the parent with a margin on each side.
    static AnchoredRect Inset(float left, float bottom, float right, float top);

    // The unscaled rectangle in the parent's units, for a parent of size `parentSize`.
    Rect Resolve(Vec2 parentSize) const;
    // The rectangle as drawn: Resolve() scaled about the pivot.
    Rect ResolveVisible(Vec2 parentSize) const;

    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    // Moves one corner while the other stays put (the size and position change together).
    void SetOffsetMin(Vec2 value);
    void SetOffsetMax(Vec2 value);
    // Sets the size along one axis (0 = x, 1 = y) as seen in the parent, keeping the pivot.
    void SetSizeWithCurrentAnchors(int axis, float size, Vec2 parentSize);

    bool operator==(const AnchoredRect&) const = default;
};

} // namespace tintora
