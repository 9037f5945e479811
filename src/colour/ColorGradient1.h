#pragma once
// ColorGradient1: a three-stop gradient bar — `startColor`, `middleColor` at
// `middlePosition`, `endColor` — whose middle stop is the current colour. Dragging moves the
// round handle inside the bar (keeping `limit` units from the ends), paints it with the
// colour under it and hands that colour to the painting screen (ColorMenuHost::
// OnColorChanged, without re-basing its slider). The bar takes its size and per-pixel alpha
// from `maskTexture` (an opaque 256 x 1 mask when unset). At its first activation the middle
// stop becomes the saved current colour. A BaseUI component; layout units. Main thread only.

#include "engine/core/Math.h"
#include "engine/gfx/Color.h"
#include "engine/gfx/Texture2D.h"
#include "framework/BaseUI.h"

#include <QPointer>

namespace tintora {

class SwatchFace;

class ColorGradient1 : public BaseUI {
public:
    QPointer<SwatchFace> image;
    Color startColor{0.f, 0.f, 0.f, 1.f};
    Color middleColor{0.5f, 0.5f, 0.5f, 1.f};
    float middlePosition = 0.5f;
    Color endColor{1.f, 1.f, 1.f, 1.f};
    QPointer<SwatchFace> circleSelectedColor;
    QPointer<QWidget> circleTransform;
    float gradientWidth = 0.f;
    QPointer<QWidget> gradientTransform;
    int limit = 10;
    Ref<Texture2D> maskTexture;

    void SetMainColor(const Color& color);
    // The two-segment colour at t (0..1 along the bar), every channel.
    Color ColorAt(float t) const;
    const Ref<Texture2D>& BarTexture() const { return barTexture; }
    // The drag, in the widget's own layout units (y up from its bottom-left).
    void OnDrag(Vec2 pointerUnits);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Regenerate();
    QWidget* Bar() const;

    Ref<Texture2D> barTexture;
};

} // namespace tintora
