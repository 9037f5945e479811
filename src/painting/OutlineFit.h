#pragma once
// OutlineFit: places an outline renderer over a picture rectangle (the paint layer's, which
// is square) at the outline's own aspect: centred, its longer side spanning the rectangle's
// shorter one. Raster and vector outlines of any shape are fitted the same way, on screen
// and in captures, so the line art is never stretched and always meets the paint under it.
// Main thread only.

#include "engine/core/Math.h"
#include "engine/gfx/SpriteRenderer.h"

namespace tintora {

struct OutlineFit {
    // Nothing happens while the renderer has no sprite.
    static void Into(SpriteRenderer& outline, const Rect& pictureBounds);
};

} // namespace tintora
