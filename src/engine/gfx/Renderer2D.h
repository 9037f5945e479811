#pragma once
// Renderer2D: base of components that draw in the scene. The scene renderer draws every
// active, enabled one through a camera, ordered by sortingOrder, then world z (larger z
// further back), then creation. Draw receives a painter already mapped to world units
// of the object's own transform (y up).

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class QPainter;

namespace tintora {

class Renderer2D : public Component {
public:
    int sortingOrder = 0;
    // Bit of the camera's culling mask this renderer belongs to.
    int layer = 0;

    // Draws in the object's local world space. `pixelsPerWorldUnit` is the on-screen scale,
    // for level-of-detail choices.
    virtual void Draw(QPainter& painter, float pixelsPerWorldUnit) = 0;
    // Local bounds in world units (for culling and layout).
    virtual Rect LocalBounds() const = 0;
};

} // namespace tintora
