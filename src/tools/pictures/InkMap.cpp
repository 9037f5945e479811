/*
 * Renders the drawing once onto a square canvas and reduces its pixels to lookup tables, so later
 * questions need no further rendering. The constructor labels the same coverage twice, once for
 * open areas and once, inverted, for ink, then fills a box per piece of ink and a summed-area
 * table in one pass. Queries in user units go through ToCanvas first, and its pixel rectangles are
 * what InkAround and DrawingIn expect; InkBounds converts back the other way.
 */
#include "InkMap.h"

#include "RegionCounter.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

InkMap::InkMap(QSvgRenderer& renderer, const QRectF& page)
    : image(kCanvas, kCanvas, QImage::Format_ARGB32_Premultiplied) {
    // The factor 1.2 is a tenth of the longer side on both ends: a 1000 x 500 page gives a 1200
    // square around the same centre, and k = 1024 / 1200, about 0.85 pixels per unit.
    const double side = std::max(page.width(), page.height()) * 1.2;
    area = QRectF(page.center().x() - side / 2.0, page.center().y() - side / 2.0, side, side);
    k = kCanvas / side;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF((page.x() - area.x()) * k, (page.y() - area.y()) * k, page.width() * k,
                                     page.height() * k));
    painter.end();

    std::vector<uint8_t> alpha = RegionCounter::AlphaOf(image);
    const RegionCounter::Labels open = RegionCounter::LabelAlpha(alpha.data(), kCanvas, kCanvas, kInkAlpha);
    // Pieces of ink are the open areas of the inverted coverage.
    for (uint8_t& a : alpha) {
        // Overwrites the coverage, so the open areas must be labelled before this. Ink starts at
        // alpha 17, which becomes 238, exactly the threshold 255 - 16 - 1 used below.
        a = uint8_t(255 - a);
    }
    RegionCounter::Labels ink =
        RegionCounter::LabelAlpha(alpha.data(), kCanvas, kCanvas, 255 - kInkAlpha - 1);
    piece = std::move(ink.label);
    pieceBox.assign(ink.areas.size(), QRect());
    drawingSums.assign(size_t(kCanvas + 1) * (kCanvas + 1), 0);
    for (int y = 0; y < kCanvas; ++y) {
        int rowSum = 0;
        for (int x = 0; x < kCanvas; ++x) {
            const size_t i = size_t(y) * kCanvas + x;
            if (piece[i] >= 0) {
                pieceBox[size_t(piece[i])] |= QRect(x, y, 1, 1);
            }
            const int32_t region = open.label[i];
            // Ink (no open region) and open regions that never reach the border both count as
            // drawing.
            rowSum += region < 0 || !open.touchesBorder[size_t(region)] ? 1 : 0;
            drawingSums[size_t(y + 1) * (kCanvas + 1) + x + 1] =
                drawingSums[size_t(y) * (kCanvas + 1) + x + 1] + rowSum;
        }
    }
}

std::optional<QRectF> InkMap::InkBounds() const {
    QRect ink;
    for (const QRect& box : pieceBox) {
        ink |= box;
    }
    if (ink.isEmpty()) {
        return std::nullopt;
    }
    return QRectF(area.x() + ink.x() / k, area.y() + ink.y() / k, ink.width() / k, ink.height() / k);
}

QRect InkMap::ToCanvas(const QRectF& rect) const {
    const auto cell = [&](double v, double origin) {
        // Clamping moves a rectangle lying off the canvas onto its edge pixels instead of making
        // it empty.
        return std::clamp(int(std::floor((v - origin) * k)), 0, kCanvas - 1);
    };
    return QRect(QPoint(cell(rect.left(), area.x()), cell(rect.top(), area.y())),
                 QPoint(cell(rect.right(), area.x()), cell(rect.bottom(), area.y())));
}

QRect InkMap::InkAround(const QRect& pixels) const {
    const QRect clipped = pixels & QRect(0, 0, kCanvas, kCanvas);
    QRect box;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            const int32_t p = piece[size_t(y) * kCanvas + x];
            if (p >= 0) {
                box |= pieceBox[size_t(p)];
            }
        }
    }
    return box;
}

int InkMap::DrawingIn(const QRect& pixels) const {
    const QRect clipped = pixels & QRect(0, 0, kCanvas, kCanvas);
    if (clipped.isEmpty()) {
        return 0;
    }
    const auto at = [&](int x, int y) { return drawingSums[size_t(y) * (kCanvas + 1) + x]; };
    // QRect's right and bottom are inclusive, hence the + 1; the table's extra zero row and column
    // spare a special case at 0.
    const int x0 = clipped.left(), y0 = clipped.top(), x1 = clipped.right() + 1, y1 = clipped.bottom() + 1;
    return at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0);
}
