/*
 * Picks the rectangle by trial: Choose runs Fit on the free area and, only if the fitted picture
 * touches the rail widened by the gap, compares two reduced areas.
 */
#include "screens/game/PaintingArea.h"

#include <algorithm>

namespace tintora {

QRectF PaintingArea::Fit(const QRectF& area, QSizeF picture) {
    if (picture.isEmpty() || area.isEmpty())
        return area;
    const QSizeF size = picture.scaled(area.size(), Qt::KeepAspectRatio);
    QRectF fitted(QPointF(0, 0), size);
    fitted.moveCenter(area.center());
    return fitted;
}

QRectF PaintingArea::Choose(const QRectF& free, const QRectF& rail, QSizeF picture, qreal gap) {
    const QRectF clear = rail.adjusted(-gap, -gap, gap, gap);
    if (rail.isEmpty() || !Fit(free, picture).intersects(clear))
        return free;
    // Beside the rail, as far from the right edge as the rail reaches from the left.
    const qreal inset = std::max<qreal>(0, clear.right() - free.left());
    QRectF beside = free.adjusted(inset, 0, -inset, 0);
    if (beside.width() < 1)
        beside.setWidth(1);
    QRectF below = free;
    below.setTop(std::min(free.bottom() - 1, std::max(free.top(), clear.bottom())));
    const QRectF a = Fit(beside, picture), b = Fit(below, picture);
    // A tie goes to `beside`. Free 1000 x 800 at the origin, `clear` reaching x 150 and y 300,
    // square picture: 700 x 700 beside beats 500 x 500 below.
    return a.width() * a.height() >= b.width() * b.height() ? beside : below;
}

} // namespace tintora
