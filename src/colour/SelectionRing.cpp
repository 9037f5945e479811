/*
 * Paints an accent ring along the widget's inner edge and, for the round form only, a white band
 * inside it.
 */
#include "colour/SelectionRing.h"

#include "engine/ui/QtColor.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"

#include <QPainter>
#include <QPainterPath>

namespace tintora {

SelectionRing::SelectionRing(QWidget* parent, bool r, float corner)
    : QWidget(parent), round(r), cornerUnits(corner) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SelectionRing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal ppu = RectTransform::PixelsPerUnit(this).x;
    const qreal ring = 7.0 * ppu;
    const qreal gap = 5.0 * ppu;
    // A pen is centred on its path, so an inset of half its width keeps the stroke inside. At
    // scale 1 the ring covers 0 to 7 and the white band 7 to 12.
    auto draw = [&](qreal inset, const QColor& c, qreal width) {
        const QRectF r = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
        p.setPen(QPen(c, width));
        p.setBrush(Qt::NoBrush);
        if (round) {
            p.drawEllipse(r);
        } else {
            // Shrinks with the inset so the stroke's corner stays concentric with the outer
            // corner.
            const qreal radius = cornerUnits * ppu - inset;
            p.drawRoundedRect(r, radius, radius);
        }
    };
    draw(ring / 2.0, ToQColor(Theme::Default().accent), ring);
    if (round)
        draw(ring + gap / 2.0, Qt::white, gap);
}

} // namespace tintora
