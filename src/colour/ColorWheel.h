#pragma once
// ColorWheel: a hue wheel. Its texture is built once, `size` x `size` pixels (size = the
// wheel's width in layout units): hue runs counter-clockwise from the positive x axis,
// saturation from 0 at the centre to 1 on the rim, value 1; outside the rim it is clear.
// While the pointer is held on the wheel the marker follows its direction on the circle of
// `dotRadius` units and the hue under it is chosen (OnColorChanged with the pure hue colour);
// points farther than the wheel's radius are ignored. The preview shows the chosen hue at
// `saturation` and `brightness` until someone forces another colour on it. At the first
// activation the wheel selects down-left (hue 0.625). A BaseUI component; layout units.
// Main thread only.

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/gfx/Color.h"
#include "engine/gfx/Texture2D.h"
#include "framework/BaseUI.h"

#include <QPointer>

namespace tintora {

class FillImage;
class SwatchFace;

class ColorWheel : public BaseUI {
public:
    static constexpr float Pi = 3.1415927f;
    static constexpr float TwoPi = 6.2831855f;

    Event<Color> OnColorChanged;

    QPointer<FillImage> imgWheel;
    // The marker, centred on the wheel's centre plus its anchored position.
    QPointer<QWidget> dot;
    int dotRadius = 256;
    int size = 600;
    // Optional: the caller may place a preview anywhere and hand it over.
    QPointer<SwatchFace> imgColorPreview;
    float saturation = 1.f;
    float brightness = 0.5f;
    Color mainColor = Color::Red();
    float hue = 0.f;

    // Marker at (h x 360 - 90) degrees, then selected there: the hue chosen is h - 0.25
    // wrapped into 0..1; read `hue` afterwards.
    void SetColor(float h);
    void GenColorWheelTexture();
    void ForcePreviewColor(const Color& color);
    const Ref<Texture2D>& WheelTexture() const { return wheelTexture; }

    // Selects at `p`, in layout units relative to the wheel's centre.
    void SelectAt(Vec2 p);
    // The wheel's width in layout units.
    float Width() const;
    // Hue of the direction (x, y) as a fraction of a turn, counter-clockwise from +x.
    static float HueOf(float x, float y);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void EnsureTexture();

    Ref<Texture2D> wheelTexture;
};

} // namespace tintora
