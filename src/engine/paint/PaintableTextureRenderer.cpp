/*
 * Converts a paint layer's tiles into a QImage and draws that image over the sprite's bounds. Draw
 * calls Sync first, which asks the layer what changed since the version it last saw, converts just
 * those pixels tile by tile and remembers the new version. The layer is looked up afresh on each
 * call, so pointing the renderer at another one needs no extra step.
 */
#include "engine/paint/PaintableTextureRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/paint/DabKernels.h"

#include <QPainter>
#include <algorithm>

namespace tintora {

PaintableTexture* PaintableTextureRenderer::Layer() const {
    if (paintable)
        return paintable.Get();
    return gameObject().GetComponent<PaintableTexture>().Get();
}

Rect PaintableTextureRenderer::LocalBounds() const {
    if (sprite)
        return sprite->LocalBounds();
    if (PaintableTexture* shown = Layer())
        return {0.f, 0.f, static_cast<float>(shown->Width()), static_cast<float>(shown->Height())};
    return {};
}

RectInt PaintableTextureRenderer::Sync() {
    PaintableTexture* shown = Layer();
    if (!shown)
        return {};
    const int w = shown->Width(), h = shown->Height();
    RectInt dirty = shown->ChangedSince(seenVersion);
    // The remembered version belongs to the layer seen last, so after a change of layer or size
    // the reported rectangle cannot be relied on and the whole new image is filled.
    if (shown != seenLayer || image.width() != w || image.height() != h) {
        image = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
        dirty = {0, 0, w, h};
        seenLayer = shown;
    }
    seenVersion = shown->Version();
    dirty = dirty.Intersected({0, 0, w, h});
    if (dirty.IsEmpty())
        return {};
    // Tile rows are RGBA bytes bottom-up; the image wants 0xAARRGGBB words top-down.
    const TiledSurface& surface = shown->Surface();
    const int t = TiledSurface::TileSize;
    for (int ty = dirty.y / t; ty * t < dirty.yMax(); ++ty) {
        for (int tx = dirty.x / t; tx * t < dirty.xMax(); ++tx) {
            const RectInt part = RectInt{tx * t, ty * t, t, t}.Intersected(dirty);
            const std::uint8_t* tile = surface.TilePixels(ty * surface.TilesX() + tx);
            for (int y = part.y; y < part.yMax(); ++y) {
                // Rows are mirrored: with h = 768, layer row 0 goes to image row 767.
                auto* dst = reinterpret_cast<std::uint32_t*>(image.scanLine(h - 1 - y)) + part.x;
                dabkernels::RgbaToArgb32(
                    dst, tile + (y - ty * t) * TiledSurface::TileStride + (part.x - tx * t) * 4, part.width);
            }
        }
    }
    return dirty;
}

void PaintableTextureRenderer::Draw(QPainter& painter, float) {
    Sync();
    if (image.isNull())
        return;
    const Rect b = LocalBounds();
    painter.save();
    painter.setOpacity(painter.opacity() * std::clamp(color.a, 0.f, 1.f));
    // Puts the origin on the top edge and flips y, so image row 0 lands at yMax and later rows run
    // down towards b.y.
    painter.translate(b.x, b.yMax());
    painter.scale(1.0, -1.0);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(QRectF(0, 0, b.width, b.height), image);
    painter.restore();
}

} // namespace tintora
