/*
 * Paints a rounded card, with or without a soft shadow, from stored settings whose setters each
 * request a repaint. paintEvent insets the card to make room for the shadow, then draws the shadow
 * layers and last the face that covers their middle.
 */
#include "colour/SurfaceButton.h"

#include "engine/ui/QtColor.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace tintora {

SurfaceButton::SurfaceButton(QWidget* parent)
    : FocusableButton(parent), radius(Theme::Default().cardRadius), color(Theme::Default().surface) {
    setCursor(Qt::PointingHandCursor);
}

void SurfaceButton::SetRadius(float units) {
    radius = units;
    update();
}

void SurfaceButton::SetColor(const Color& value) {
    color = value;
    update();
}

void SurfaceButton::SetShadow(bool on) {
    shadow = on;
    update();
}

void SurfaceButton::paintEvent(QPaintEvent*) {
    const Theme& t = Theme::Default();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal ppu = RectTransform::PixelsPerUnit(this).x;
    const qreal shadowInset = shadow ? 6.0 * ppu : 0.0;
    // The shadow falls downwards, so the room is uneven: at scale 1, 6 at the sides, 3 above and 9
    // below.
    const QRectF card =
        QRectF(rect()).adjusted(shadowInset, shadowInset * 0.5, -shadowInset, -shadowInset * 1.5);
    // Capped at half the shorter side, so an oversized radius gives round ends.
    const qreal r = std::min<qreal>(radius * ppu, std::min(card.width(), card.height()) / 2.0);
    p.setPen(Qt::NoPen);
    if (shadow) {
        QColor s = ToQColor(t.shadow);
        // Goes from the widest, faintest layer to the narrowest: i = 3 grows by 6 units at 0.15 of
        // the theme's shadow alpha, i = 1 by 2 units at 0.45. Overlapping layers make the shadow
        // denser near the card.
        for (int i = 3; i >= 1; --i) {
            s.setAlphaF(t.shadow.a * 0.45f / static_cast<float>(i));
            p.setBrush(s);
            const qreal grow = static_cast<qreal>(i) * 2.0 * ppu;
            p.drawRoundedRect(card.adjusted(-grow, -grow + shadowInset * 0.6, grow, grow + shadowInset * 0.6),
                              r + grow, r + grow);
        }
    }
    QColor face = ToQColor(color);
    if (isDown())
        face = face.darker(106);
    p.setBrush(face);
    p.drawRoundedRect(card, r, r);
}

} // namespace tintora
