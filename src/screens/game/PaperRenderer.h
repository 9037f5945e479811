#pragma once
// PaperRenderer: the white sheet under the paint — a plain rectangle in its object's local
// units, filled in one colour. A filled shape costs a fraction of a scaled, turned image the
// size of the screen, which is what a one-colour sprite would be drawn as. Main thread only.

#include "engine/core/Math.h"
#include "engine/gfx/Color.h"
#include "engine/gfx/Renderer2D.h"

namespace tintora {

class PaperRenderer : public Renderer2D {
public:
    Rect bounds;
    Color color = Color::White();

    void Draw(QPainter& painter, float pixelsPerWorldUnit) override;
    Rect LocalBounds() const override { return bounds; }
};

} // namespace tintora
