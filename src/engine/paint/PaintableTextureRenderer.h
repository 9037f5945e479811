#pragma once
// PaintableTextureRenderer: shows a paint layer in the scene. It is a SpriteRenderer whose
// sprite only gives the placement (bounds and pivot): the pixels drawn are the layer's.
// It keeps a display image of the layer and, before each draw, converts only the pixels
// the layer reports changed since the last draw. Without a sprite the layer spans its own
// pixel bounds (one world unit a pixel, origin at the bottom left).
// Main thread only.

#include "engine/gfx/SpriteRenderer.h"
#include "engine/paint/PaintableTexture.h"

#include <QImage>
#include <cstdint>

namespace tintora {

class PaintableTextureRenderer : public SpriteRenderer {
public:
    // The layer shown; the PaintableTexture on this object when unset.
    Ref<PaintableTexture> paintable;

    void Draw(QPainter& painter, float pixelsPerWorldUnit) override;
    Rect LocalBounds() const override;

    // The display image (premultiplied, top-down rows), brought up to date; returns the
    // rectangle of layer pixels it had to convert (empty when nothing changed).
    RectInt Sync();
    const QImage& Image() const { return image; }

private:
    PaintableTexture* Layer() const;

    QImage image;
    std::uint64_t seenVersion = 0;
    const PaintableTexture* seenLayer = nullptr;
};

} // namespace tintora
