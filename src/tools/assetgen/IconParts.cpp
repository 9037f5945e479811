/*
 * Builds the outlines and the metal gradient that the icon drawings combine. Each function returns
 * a new value in design units, with y growing downwards, and keeps no state. Above and Below work
 * alike: they intersect the path with a rectangle whose one side is the cut line.
 */
#include "IconParts.h"

#include <QPolygonF>

QPainterPath IconParts::Rect(double x, double y, double w, double h, double radius) {
    QPainterPath path;
    if (radius > 0) {
        path.addRoundedRect(QRectF(x, y, w, h), radius, radius);
    } else {
        path.addRect(QRectF(x, y, w, h));
    }
    return path;
}

QPainterPath IconParts::Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath IconParts::Ellipse(QPointF centre, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QPainterPath IconParts::Drop(QPointF bottomCentre, double radius) {
    const double cx = bottomCentre.x();
    // bottomCentre is the lowest point of the drop. Radius 10 at y = 300 puts the centre of the
    // round part at 290 and the tip, 2.1 radii higher, at 269.
    const double cy = bottomCentre.y() - radius;
    QPainterPath path;
    path.moveTo(cx, cy - radius * 2.1);
    path.cubicTo(cx + radius * 0.5, cy - radius * 1.2, cx + radius, cy - radius * 0.6, cx + radius, cy);
    // A negative sweep runs clockwise from the right side, so the arc passes through the bottom.
    path.arcTo(QRectF(cx - radius, cy - radius, 2 * radius, 2 * radius), 0, -180);
    path.cubicTo(cx - radius, cy - radius * 0.6, cx - radius * 0.5, cy - radius * 1.2, cx, cy - radius * 2.1);
    path.closeSubpath();
    return path;
}

QPainterPath IconParts::Above(const QPainterPath& path, double cut) {
    const QRectF r = path.boundingRect();
    // The rectangle reaches one unit past the path on its other three sides, so only the cut line
    // trims anything.
    return path.intersected(Rect(r.left() - 1, r.top() - 1, r.width() + 2, cut - r.top() + 1));
}

QPainterPath IconParts::Below(const QPainterPath& path, double cut) {
    const QRectF r = path.boundingRect();
    return path.intersected(Rect(r.left() - 1, cut, r.width() + 2, r.bottom() - cut + 1));
}

QLinearGradient IconParts::MetalAcross(double left, double right) {
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0.0, QColor(0xB8, 0xC2, 0xCE));
    g.setColorAt(0.25, QColor(0xF4, 0xF7, 0xFA));
    g.setColorAt(0.55, QColor(0xC9, 0xD1, 0xDA));
    g.setColorAt(1.0, QColor(0x8E, 0x9A, 0xA8));
    return g;
}
