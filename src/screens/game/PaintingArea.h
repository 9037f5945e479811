#pragma once
// PaintingArea: the screen rectangle the painting screen fits the picture into. The free
// part of the screen (under the top bar, above the tool panels) has the side rail of
// buttons along its left edge, and the picture, fitted into a rectangle at its own aspect
// and centred there, must not lie under any of them: a tap there would reach the button,
// not the picture. When the free part would put the picture under the rail, the rectangle
// either narrows by the rail's width on both sides (the picture stays centred) or starts
// under the rail, whichever shows the picture larger. Pixels, y down. Plain functions.

#include <QRectF>
#include <QSizeF>

namespace tintora {

struct PaintingArea {
    // `picture` fitted into `area` at its aspect, centred; `area` itself for an empty size.
    static QRectF Fit(const QRectF& area, QSizeF picture);
    // The rectangle to fit `picture` into, inside `free`, clear of `rail` by `gap`.
    // An empty `rail` leaves `free` as it is.
    static QRectF Choose(const QRectF& free, const QRectF& rail, QSizeF picture, qreal gap);
};

} // namespace tintora
