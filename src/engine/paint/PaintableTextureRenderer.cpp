#include "engine/paint/PaintableTextureRenderer.h"

#include "engine/core/GameObject.h"

#include <QPainter>
#include <algorithm>
#include <vector>

namespace tintora {

PaintableTexture* PaintableTextureRenderer::Layer() const {
    if (paintable)
        return paintable.Get();
    return gameObject().GetComponent<PaintableTexture>().Get();
}

Rect PaintableTextureRenderer::LocalBounds() const {
    if (sprite)
        return sprite->LocalBounds();
    if (PaintableTexture* layer = Layer())
        return {0.f, 0.f, static_cast<float>(layer->Width()), static_cast<float>(layer->Height())};
    return {};
}

RectInt PaintableTextureRenderer::Sync() {
    PaintableTexture* layer = Layer();
    if (!layer)
        return {};
    const int w = layer->Width(), h = layer->Height();
    RectInt dirty = layer->ChangedSince(seenVersion);
    if (layer != seenLayer || image.width() != w || image.height() != h) {
        image = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
        dirty = {0, 0, w, h};
        seenLayer = layer;
    }
    seenVersion = layer->Version();
    dirty = dirty.Intersected({0, 0, w, h});
    if (dirty.IsEmpty())
        return {};
    // Layer rows are RGBA bytes bottom-up; the image wants 0xAARRGGBB words top-down.
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(dirty.width) * dirty.height * 4);
    layer->Surface().ReadPremultiplied(dirty, rows.data(), dirty.width * 4);
    for (int y = 0; y < dirty.height; ++y) {
        const std::uint8_t* src = rows.data() + static_cast<std::size_t>(y) * dirty.width * 4;
        auto* dst = reinterpret_cast<QRgb*>(image.scanLine(h - 1 - (dirty.y + y))) + dirty.x;
        for (int x = 0; x < dirty.width; ++x, src += 4)
            dst[x] = (QRgb(src[3]) << 24) | (QRgb(src[0]) << 16) | (QRgb(src[1]) << 8) | QRgb(src[2]);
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
    painter.translate(b.x, b.yMax());
    painter.scale(1.0, -1.0);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(QRectF(0, 0, b.width, b.height), image);
    painter.restore();
}

} // namespace tintora
