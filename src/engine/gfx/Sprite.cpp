/*
 * Builds sprites from a texture rectangle or from SVG data and works out their bounds. Both
 * factories replace a scale that is not positive with 100, since WorldSize divides by it.
 */
#include "engine/gfx/Sprite.h"

#include <QSvgRenderer>

namespace tintora {

Ref<Sprite> Sprite::Create(const Ref<Texture2D>& texture, Rect rect, Vec2 pivot, float ppu) {
    auto s = std::make_shared<Sprite>();
    s->texture = texture;
    s->rect = rect;
    s->pivot = pivot;
    s->pixelsPerUnit = ppu > 0.f ? ppu : 100.f;
    return Ref<Sprite>(s);
}

Ref<Sprite> Sprite::CreateVector(const QByteArray& svg, Vec2 size, Vec2 pivot, float ppu) {
    auto renderer = std::make_shared<QSvgRenderer>(svg);
    if (!renderer->isValid())
        return {};
    auto s = std::make_shared<Sprite>();
    s->svgRenderer = renderer;
    s->svgData = svg;
    // One missing side is enough to replace both: {64, 0} takes the view box's size.
    if (size.x <= 0.f || size.y <= 0.f) {
        const QRectF box = renderer->viewBoxF();
        size = {static_cast<float>(box.width()), static_cast<float>(box.height())};
    }
    s->rect = {0.f, 0.f, size.x, size.y};
    s->pivot = pivot;
    s->pixelsPerUnit = ppu > 0.f ? ppu : 100.f;
    return Ref<Sprite>(s);
}

Rect Sprite::LocalBounds() const {
    const Vec2 size = WorldSize();
    // A 200 x 100 rect at 50 pixels per unit with a centred pivot gives {-2, -1, 4, 2}.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void Sprite::OnDestroyed() {
    svgRenderer.reset();
    texture.Reset();
}

} // namespace tintora
