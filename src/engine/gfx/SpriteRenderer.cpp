/*
 * Paints a sprite into a painter that already maps the object's local units, and computes its box
 * in the world. Raster and vector sprites share the same flips, opacity and placement, and differ
 * only in the last call that fills the target rectangle.
 */
#include "engine/gfx/SpriteRenderer.h"

#include "engine/core/GameObject.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

namespace tintora {

Rect SpriteRenderer::LocalBounds() const {
    return sprite ? sprite->LocalBounds() : Rect{};
}

Rect SpriteRenderer::WorldBounds() const {
    const Rect b = LocalBounds();
    const Affine2D m = gameObject().LocalToWorld();
    const Vec2 corners[4] = {m.Map({b.x, b.y}), m.Map({b.xMax(), b.y}), m.Map({b.x, b.yMax()}),
                             m.Map({b.xMax(), b.yMax()})};
    // Rotation can make any corner the extreme one, so all four count: a centred 2 x 2 sprite
    // turned by 45 degrees gets a box about 2.83 wide.
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void SpriteRenderer::Draw(QPainter& painter, float) {
    if (!sprite)
        return;
    const Rect b = sprite->LocalBounds();
    painter.save();
    // The local origin is the pivot, so a flip mirrors the sprite about its pivot, not its middle.
    if (flipX || flipY)
        painter.scale(flipX ? -1.0 : 1.0, flipY ? -1.0 : 1.0);
    painter.setOpacity(painter.opacity() * std::clamp(color.a, 0.f, 1.f));
    // The painter is y-up; images are top-down: flip locally so they stand upright.
    painter.translate(b.x, b.yMax());
    painter.scale(1.0, -1.0);
    const QRectF target(0, 0, b.width, b.height);
    if (sprite->IsVector()) {
        sprite->SvgRenderer()->render(&painter, target);
    } else if (sprite->texture) {
        const QImage& img = sprite->texture->DisplayImage();
        const Rect& r = sprite->rect;
        // The rect counts y from the bottom and the image from the top: in an image 256 high, y 32
        // and height 64 start at row 160.
        const QRectF source(r.x, img.height() - r.y - r.height, r.width, r.height);
        painter.setRenderHint(QPainter::SmoothPixmapTransform,
                              sprite->texture->filterMode != FilterMode::Point);
        painter.drawImage(target, img, source);
    }
    painter.restore();
}

} // namespace tintora
