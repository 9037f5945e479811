#pragma once
// ShapeFit: the placement that fits `size` units into an on-screen shape seen through a
// camera — centred on the shape, turned like the camera, scaled so that size.y units fill
// the shape's world height, or its width when `size` is relatively wider than the shape.
// A zero height or width gives scale 0 rather than a division by zero. Plain value; main
// thread only.

#include "engine/core/GameObject.h"
#include "engine/gfx/Camera.h"
#include "painting/PixelSize.h"
#include "painting/ScreenShape.h"

namespace tintora {

struct ShapeFit {
    Vec2 worldPosition;
    float worldRotationZ = 0.f;
    float scale = 0.f;

    static ShapeFit Compute(const Camera& camera, const ScreenShape& shape, PixelSize size);
    // Places `object`: world position and rotation as fitted, local scale (scale, scale, 1).
    void ApplyTo(GameObject& object) const;
};

} // namespace tintora
