#pragma once
// Sprite: a rectangle of a texture (in pixels, bottom-left origin) with a pivot
// (normalised, 0..1 of the rectangle) and a scale of pixels per world unit. A vector
// sprite instead holds SVG data drawn by QSvgRenderer; its rectangle is the SVG's size in
// pixels. Bounds are in the sprite's local world units, centred on the pivot.

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/gfx/Texture2D.h"

#include <QByteArray>
#include <memory>

class QSvgRenderer;

namespace tintora {

class Sprite : public Object {
public:
    static Ref<Sprite> Create(const Ref<Texture2D>& texture, Rect rect, Vec2 pivot,
                              float pixelsPerUnit = 100.f);
    // A vector sprite from SVG data; `size` in pixels (the SVG's default size when empty).
    static Ref<Sprite> CreateVector(const QByteArray& svg, Vec2 size = {}, Vec2 pivot = {0.5f, 0.5f},
                                    float pixelsPerUnit = 100.f);

    Ref<Texture2D> texture;
    Rect rect;
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.f;

    bool IsVector() const { return svgRenderer != nullptr; }
    QSvgRenderer* SvgRenderer() const { return svgRenderer.get(); }
    const QByteArray& SvgData() const { return svgData; }

    // Size in world units.
    Vec2 WorldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
    // Bounds in local world units: min corner and size.
    Rect LocalBounds() const;

protected:
    void OnDestroyed() override;

private:
    std::shared_ptr<QSvgRenderer> svgRenderer;
    QByteArray svgData;
};

} // namespace tintora
