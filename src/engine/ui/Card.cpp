/*
 * Paints a rounded face, by default over a stack of translucent shadow layers. The setters store a
 * value and schedule a repaint; paintEvent converts layout units to pixels each time, so a change
 * of scale leaves the stored values valid.
 */
#include "engine/ui/Card.h"

#include "engine/ui/QtColor.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"

#include <QPainter>

namespace tintora {

Card::Card(QWidget* parent) : QWidget(parent) {
    const Theme& t = Theme::Default();
    color = t.surface;
    radius = t.cardRadius;
    // Keeps the area outside the rounded corners see-through.
    setAttribute(Qt::WA_TranslucentBackground);
}

void Card::SetColor(const Color& value) {
    color = value;
    update();
}

void Card::SetRadius(float units) {
    radius = units;
    update();
}

void Card::SetShadow(bool on) {
    shadow = on;
    update();
}

void Card::paintEvent(QPaintEvent*) {
    const Theme& t = Theme::Default();
    const float ppu = RectTransform::PixelsPerUnit(this).y;
    const qreal r = radius * ppu;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    QRectF body = rect();
    if (shadow) {
        // A soft shadow from a few widening translucent layers below the card's face.
        const qreal pad = t.shadowBlur * ppu * 0.5;
        const qreal drop = t.shadowOffset * ppu;
        // Makes room for the shadow inside the widget: a pad of 10 and a drop of 4 take 10 from
        // the sides, 6 from the top and 10 from the bottom.
        body.adjust(pad, pad * 0.6, -pad, -pad * 0.6 - drop);
        // Goes from the widest, faintest layer (0.45 / 4 of the shadow's alpha) to the narrowest,
        // so the overlap darkens towards the face.
        for (int i = 4; i >= 1; --i) {
            Color sh = t.shadow;
            sh.a *= 0.45f / i;
            p.setBrush(ToQColor(sh));
            const qreal grow = pad * i / 4.0;
            p.drawRoundedRect(body.adjusted(-grow, -grow + drop, grow, grow + drop), r + grow, r + grow);
        }
    }
    p.setBrush(ToQColor(color));
    p.drawRoundedRect(body, r, r);
}

} // namespace tintora
