/*
 * Paints a sprite, or a plain rounded rectangle without one, tinted and clipped to the filled
 * part. The setters that change the look store a value and ask for a repaint; paintEvent then
 * takes the picture's rectangle from DrawRect, the clip from FillClip and the tinted picture from
 * the sprite painter. AlphaAt uses the same rectangle, pixel size and painter, so hit testing
 * reads the picture that is painted. event relies on it to hand presses on see-through pixels to
 * the widget beneath.
 */
#include "engine/ui/FillImage.h"

#include "engine/core/AppContext.h"
#include "engine/core/Math.h"
#include "engine/core/Tween.h"
#include "engine/ui/QtColor.h"
#include "engine/ui/RectTransform.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace tintora {

FillImage::FillImage(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
}

// An image may outlive the context, and then there is no tween list to reach, hence the check.
FillImage::~FillImage() {
    // Fill tweens are keyed by this image.
    if (AppContext::HasCurrent())
        AppContext::Current().Tweens().Kill(this);
}

void FillImage::SetSprite(const Ref<Sprite>& value) {
    sprite = value;
    // What the painter holds was made from the former sprite, so it is dropped before the repaint.
    painter.Clear();
    update();
}

void FillImage::SetColor(const Color& value) {
    color = value;
    update();
}

void FillImage::SetTintMode(TintMode value) {
    tintMode = value;
    update();
}

void FillImage::SetPreserveAspect(bool value) {
    preserveAspect = value;
    update();
}

void FillImage::SetCornerRadius(float units) {
    cornerRadius = units;
    update();
}

void FillImage::SetFillMethod(FillMethod value) {
    fillMethod = value;
    update();
}

void FillImage::SetFillOrigin(int value) {
    fillOrigin = value;
    update();
}

void FillImage::SetFillClockwise(bool value) {
    fillClockwise = value;
    update();
}

void FillImage::SetFillAmount(float value) {
    fillAmount = math::Clamp01(value);
    update();
}

QPainterPath FillImage::FillClip(const QRectF& area, FillMethod method, int origin, bool clockwise,
                                 float amount) {
    QPainterPath path;
    amount = math::Clamp01(amount);
    // None ignores the amount and gives the whole area even at 0, so this test has to come before
    // the empty one.
    if (method == FillMethod::None || amount >= 1.f) {
        path.addRect(area);
        return path;
    }
    if (amount <= 0.f)
        return path;
    switch (method) {
    case FillMethod::Horizontal: {
        const qreal w = area.width() * amount;
        path.addRect(origin == 1 ? QRectF(area.right() - w, area.top(), w, area.height())
                                 : QRectF(area.left(), area.top(), w, area.height()));
        break;
    }
    case FillMethod::Vertical: {
        const qreal h = area.height() * amount;
        path.addRect(origin == 1 ? QRectF(area.left(), area.top(), area.width(), h)
                                 : QRectF(area.left(), area.bottom() - h, area.width(), h));
        break;
    }
    case FillMethod::Radial360: {
        // Qt angles: degrees counter-clockwise from 3 o'clock. Origins start at 6, 3, 12
        // and 9 o'clock; a clockwise fill sweeps with negative angles.
        static constexpr qreal startAngles[4] = {270.0, 0.0, 90.0, 180.0};
        // Wraps any origin into 0..3, negative ones included: -1 % 4 is -1 in C++, and adding 4
        // gives 3, the left side.
        const qreal start = startAngles[((origin % 4) + 4) % 4];
        // Origin 2 at 0.25 clockwise starts at 90 and sweeps -90 degrees, which fills the quarter
        // between 12 and 3 o'clock.
        const qreal sweep = 360.0 * amount * (clockwise ? -1.0 : 1.0);
        // A circle around the whole area, so the corners fill too.
        const qreal r = std::hypot(area.width(), area.height());
        const QRectF circle(area.center().x() - r, area.center().y() - r, 2 * r, 2 * r);
        QPainterPath pie;
        pie.moveTo(area.center());
        pie.arcTo(circle, start, sweep);
        pie.closeSubpath();
        QPainterPath box;
        box.addRect(area);
        path = pie.intersected(box);
        break;
    }
    case FillMethod::None:
        break;
    }
    return path;
}

// Fits the sprite's proportions inside the widget, centred: a square sprite in 200 x 100 pixels
// gets 100 x 100, starting at x 50. A sprite without a positive width and height takes the whole
// widget, which also keeps the divisions below away from zero.
QRectF FillImage::DrawRect() const {
    QRectF area = rect();
    if (!preserveAspect || !sprite || sprite->rect.width <= 0.f || sprite->rect.height <= 0.f)
        return area;
    const qreal aspect = sprite->rect.width / sprite->rect.height;
    QSizeF size = area.size();
    if (size.width() / size.height() > aspect)
        size.setWidth(size.height() * aspect);
    else
        size.setHeight(size.width() / aspect);
    return QRectF(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2, size.width(),
                  size.height());
}

void FillImage::paintEvent(QPaintEvent*) {
    const QRectF area = DrawRect();
    if (area.isEmpty() || (fillAmount <= 0.f && fillMethod != FillMethod::None))
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (fillMethod != FillMethod::None && fillAmount < 1.f)
        p.setClipPath(FillClip(area, fillMethod, fillOrigin, fillClockwise, fillAmount));
    if (!sprite) {
        const float radius = cornerRadius * RectTransform::PixelsPerUnit(this).x;
        p.setPen(Qt::NoPen);
        p.setBrush(ToQColor(color));
        p.drawRoundedRect(area, radius, radius);
        return;
    }
    // Rounds up, so a width of 99.2 asks for 100 pixels and the last partial column is covered.
    const QSize px(std::max(1, static_cast<int>(std::ceil(area.width()))),
                   std::max(1, static_cast<int>(std::ceil(area.height()))));
    p.drawImage(area.topLeft(), painter.Get(*sprite, px, color, tintMode));
}

void FillImage::SetAlphaHitThreshold(float value) {
    alphaHitThreshold = std::clamp(value, 0.f, 1.f);
}

float FillImage::AlphaAt(QPoint point) const {
    const QRectF area = DrawRect();
    if (!area.contains(point))
        return 0.f;
    if (!sprite)
        return std::clamp(color.a, 0.f, 1.f);
    const QSize px(std::max(1, static_cast<int>(std::ceil(area.width()))),
                   std::max(1, static_cast<int>(std::ceil(area.height()))));
    const QImage& img = const_cast<SpritePainter&>(painter).Get(*sprite, px, color, tintMode);
    const QPoint local = (point - area.topLeft()).toPoint();
    // QRectF::contains counts the far edge as inside, so x 100 in an area 100 pixels wide gets
    // this far although the last column is 99.
    if (!img.valid(local))
        return 0.f;
    return static_cast<float>(qAlpha(img.pixel(local))) / 255.f;
}

bool FillImage::event(QEvent* e) {
    // A press on a see-through pixel is handed to the widget beneath, as if this image were
    // not there; its move and release follow, because Qt sends them to the pressed widget.
    if (alphaHitThreshold > 0.f && e->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(e);
        // At a threshold of 0.5 an alpha of 127 (0.498) lets the press through and 128 (0.502)
        // keeps it.
        if (AlphaAt(me->position().toPoint()) < alphaHitThreshold) {
            // childAt skips widgets that are transparent for the mouse, so the flag is set just
            // for this lookup; left on, the image would get no more presses.
            setAttribute(Qt::WA_TransparentForMouseEvents, true);
            QWidget* beneath =
                window() ? window()->childAt(window()->mapFromGlobal(me->globalPosition().toPoint()))
                         : nullptr;
            setAttribute(Qt::WA_TransparentForMouseEvents, false);
            if (beneath && beneath != this) {
                QMouseEvent copy(me->type(), beneath->mapFromGlobal(me->globalPosition()),
                                 me->globalPosition(), me->button(), me->buttons(), me->modifiers());
                QCoreApplication::sendEvent(beneath, &copy);
            }
            // The press ends here even when nothing lies beneath; otherwise it would travel on to
            // the parent.
            e->accept();
            return true;
        }
    }
    return QWidget::event(e);
}

} // namespace tintora
