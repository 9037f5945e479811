/*
 * Paints the mark from the widget's current size on each paint event, with lengths in layout units
 * multiplied by the pixels per unit, so it needs no layout of its own. The wash and outline go
 * down first, then the badge disc and the tick on top.
 */
#include "screens/onboarding/SelectedMark.h"

#include "engine/ui/QtColor.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"

#include <QPainter>
#include <QPainterPath>

namespace tintora {

SelectedMark::SelectedMark(QWidget* parent, Badge b)
    : QWidget(parent), badge(b), radius(Theme::Default().cardRadius) {
    // Lets taps through to the entry that the mark covers.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

void SelectedMark::SetRadius(float units) {
    radius = units;
    update();
}

void SelectedMark::paintEvent(QPaintEvent*) {
    const Theme& t = Theme::Default();
    const float ppu = RectTransform::PixelsPerUnit(this).y;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    const qreal stroke = 8.0 * ppu;
    // The pen is centred on the path, so the body is inset by half the stroke to keep the outline
    // from being clipped: at 0.5 pixels per unit the stroke is 4 pixels and the inset 2.
    const QRectF body = QRectF(rect()).adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
    Color wash = t.accentSoft;
    wash.a = 0.55f;
    p.setBrush(ToQColor(wash));
    p.setPen(QPen(ToQColor(t.accent), stroke));
    p.drawRoundedRect(body, radius * ppu, radius * ppu);

    const qreal d = 64.0 * ppu;
    const QPointF centre =
        badge == Badge::TopRight
            ? QPointF(body.right() - d * 0.5 - 16.0 * ppu, body.top() + d * 0.5 + 16.0 * ppu)
            : QPointF(body.right() - d * 0.5 - 36.0 * ppu, body.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(ToQColor(t.accent));
    p.drawEllipse(centre, d / 2, d / 2);
    QPainterPath tick;
    // The tick's points are fractions of the disc's diameter, and y grows downwards: for a 32
    // pixel disc it runs from 7 pixels left of the centre to a low point 5 below it, then up to
    // the right.
    tick.moveTo(centre + QPointF(-0.22 * d, 0.0));
    tick.lineTo(centre + QPointF(-0.06 * d, 0.16 * d));
    tick.lineTo(centre + QPointF(0.24 * d, -0.16 * d));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ToQColor(t.onAccent), 0.11 * d, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
}

} // namespace tintora
