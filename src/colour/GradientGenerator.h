#pragma once
// GradientGenerator: a horizontal gradient slider built from a main colour, with a round
// handle that shows the colour under it. Three kinds (GradientType):
//   Brightness   — value of the main colour's hue, 0 at the left, 1 at the right, drawn at
//                  `saturation` (at least 0.1 so a grey slider still shows the hue); the
//                  handle shows the main colour itself;
//   Saturation   — saturation of the hue at `brightness` (the bar drawn at least at 0.2);
//                  the handle shows the hue at the handle's saturation and `brightness`;
//   BlackToWhite — white at the left, the main colour in the middle, black at the right.
// The gradient is a texture `maskTexture`-wide and one pixel high, regenerated on every
// SetMainColor. Dragging (not a tap) moves the handle inside the bar, keeping its centre
// `limit` units from either end, and raises OnProgressChanged with the position 0..1; the
// owner repaints the handle from that event (ForcePreviewColor). Positions are layout units.
// A BaseUI component: place its widget where the slider goes. Main thread only.

#include "colour/GradientType.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/gfx/Color.h"
#include "engine/gfx/Texture2D.h"
#include "framework/BaseUI.h"

#include <QPointer>

namespace tintora {

class SwatchFace;
class PointerArea;

class GradientGenerator : public BaseUI {
public:
    Event<float> OnProgressChanged;

    QPointer<SwatchFace> image;
    Color middleColor{0.5f, 0.5f, 0.5f, 1.f};
    QPointer<SwatchFace> circleSelectedColor;
    // The handle (moved horizontally only; anchored at the bar's centre).
    QPointer<QWidget> circleTransform;
    float gradientWidth = 0.f;
    // The bar's rectangle; the widget of `image` unless set.
    QPointer<QWidget> _gradientTransform;
    int limit = 10;
    // Its width is the number of gradient samples; a 256-pixel mask is made when unset.
    Ref<Texture2D> maskTexture;
    GradientType gradientType = GradientType::Brightness;
    float normalizedPosition = 0.f;
    float brightness = 1.f;
    float saturation = 1.f;

    void SetMainColor(const Color& color, bool resetSlider);
    // Places the handle at `progress` (not clamped) and paints it; raises nothing.
    void SetProgress(float progress);
    Color GetColorByBlackToWhite() const;
    Color GetColorByBrightness() const;
    static Color GetRGBColorBySaturation(const Color& color, float saturation, float brightness);
    // White -> m -> black at p, every channel including alpha.
    static Color WhiteToBlackAt(const Color& m, float p);
    void GradientWhiteToBlack();
    void GradientBrightness();
    void ForcePreviewColor(const Color& color);

    // The colour the handle shows at the current position, by kind.
    Color ColorAtHandle() const;
    // The generated gradient (made on first need).
    const Ref<Texture2D>& GradientTexture();

    // The drag, in the generator's own layout units (y up from its bottom-left).
    void OnDrag(Vec2 pointerUnits);

    void Awake() override;
    void OnDestroy() override;

private:
    void GradientSaturation();
    void MeasureWidth();
    void PlaceHandle(float x);
    float BarCentreX() const;
    template <class F> void Generate(F colorAt);

    Ref<Texture2D> gradientTexture;
};

} // namespace tintora
