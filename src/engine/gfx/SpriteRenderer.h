#pragma once
// SpriteRenderer: draws a sprite (raster or vector) tinted by a colour.

#include "engine/gfx/Color.h"
#include "engine/gfx/Renderer2D.h"
#include "engine/gfx/Sprite.h"

namespace tintora {

class SpriteRenderer : public Renderer2D {
public:
    Ref<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    void Draw(QPainter& painter, float pixelsPerWorldUnit) override;
    Rect LocalBounds() const override;
    // World-space bounds (axis-aligned box around the transformed sprite).
    Rect WorldBounds() const;
};

} // namespace tintora
