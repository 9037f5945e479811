#pragma once
// NavigationRect: the on-screen rectangle that ZoomAndPan moves and scales, in screen pixels
// with the origin at the bottom left and y up. The screen that owns the widget sets
// `anchorRect`, the rectangle with no offsets; offsetMin / offsetMax move its lower-left and
// upper-right corners from there; `localScale` scales it about its centre. Each change is
// written into `shape` (when set), the rectangle the colouring surface fits the picture
// into, so zooming and panning the rectangle zooms and pans the picture. Main thread only.

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "painting/ScreenShape.h"

namespace tintora {

class NavigationRect : public Object {
public:
    static Ref<NavigationRect> Create(Rect anchorRect = {}, Ref<ScreenShape> shape = {});

    Ref<ScreenShape> shape;

    Rect AnchorRect() const { return anchorRect; }
    void SetAnchorRect(Rect value);
    Vec2 OffsetMin() const { return offsetMin; }
    Vec2 OffsetMax() const { return offsetMax; }
    void SetOffsets(Vec2 min, Vec2 max);
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 value);
    float LocalRotationZ() const { return localRotationZ; }
    void SetLocalRotationZ(float degrees);

    // The centre; moving it moves both corners.
    Vec2 Position() const;
    void Move(Vec2 delta);
    // The rectangle as shown: offsets applied, then scaled about the centre.
    Rect VisibleRect() const;

private:
    void Sync();

    Rect anchorRect;
    Vec2 offsetMin;
    Vec2 offsetMax;
    Vec3 localScale{1.f, 1.f, 1.f};
    float localRotationZ = 0.f;
};

} // namespace tintora
