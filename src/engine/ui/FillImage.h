#pragma once
// FillImage: a widget that draws a sprite (raster or vector) or, without one, a plain
// rectangle, tinted by a colour and optionally filled only in part — horizontally,
// vertically or radially — by `fillAmount` (0..1), the way progress bars, countdown rings
// and reveal effects are drawn. Sizes come from its placement; it draws in layout units.
//
// Tint: Multiply scales the sprite's channels by the colour (a white sprite takes the
// colour); Replace keeps only the sprite's alpha and paints it in the colour (black line
// icons take the accent colour). The tinted picture is cached per pixel size. Main thread.

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/gfx/Color.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/SpritePainter.h"

#include <QPainterPath>
#include <QWidget>

namespace tintora {

class FillImage : public QWidget {
    Q_OBJECT
public:
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };
    using TintMode = tintora::TintMode;

    explicit FillImage(QWidget* parent = nullptr);
    ~FillImage() override;

    const Ref<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(const Ref<Sprite>& value);
    const Color& GetColor() const { return color; }
    void SetColor(const Color& value);
    TintMode GetTintMode() const { return tintMode; }
    void SetTintMode(TintMode value);
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value);
    // Corner radius in layout units of the plain rectangle drawn without a sprite.
    void SetCornerRadius(float units);

    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod value);
    // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial: 0 bottom, 1 right, 2 top, 3 left.
    int FillOrigin() const { return fillOrigin; }
    void SetFillOrigin(int value);
    bool FillClockwise() const { return fillClockwise; }
    void SetFillClockwise(bool value);
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);

    // The filled part of `area` (pixels, y down) for the given fill settings.
    static QPainterPath FillClip(const QRectF& area, FillMethod method, int origin, bool clockwise,
                                 float amount);

    // Touches on pixels whose alpha is below the threshold pass to what lies beneath
    // (0, the default: the whole rectangle takes touches).
    float AlphaHitThreshold() const { return alphaHitThreshold; }
    void SetAlphaHitThreshold(float value);
    // Alpha (0..1) drawn at a point of the widget (pixels, y down).
    float AlphaAt(QPoint point) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QRectF DrawRect() const;

    Ref<Sprite> sprite;
    Color color = Color::White();
    TintMode tintMode = TintMode::Multiply;
    bool preserveAspect = false;
    float cornerRadius = 0.f;
    FillMethod fillMethod = FillMethod::None;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1.f;
    float alphaHitThreshold = 0.f;
    SpritePainter painter;
};

} // namespace tintora
