/*
 * Paints the mark from fixed coordinates scaled to the wanted side. Draw does the work for both
 * the widget and the image: paintEvent centres a square first, and Render supplies a clear image.
 */
#include "screens/startup/BrandMark.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <algorithm>

namespace tintora {

BrandMark::BrandMark(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BrandMark::Draw(QPainter& p, double side) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double u = side / 800.0; // the mark is designed on an 800-unit square
    const QColor colours[] = {QColor(255, 94, 120), QColor(255, 190, 60), QColor(80, 200, 170),
                              QColor(90, 140, 255)};
    // The centres lie 200 units apart with a radius of 150, so neighbouring drops overlap by 100.
    const QPointF centres[] = {{300, 300}, {500, 300}, {500, 500}, {300, 500}};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        QColor c = colours[i];
        c.setAlphaF(0.85);
        p.setBrush(c);
        p.drawEllipse(centres[i] * u, 150 * u, 150 * u);
    }
    // The 16-unit pen puts the ring's inner edge at 292, just outside the drops, which reach about
    // 291 from the centre.
    p.setPen(QPen(QColor(40, 40, 60), 16 * u));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(400, 400) * u, 300 * u, 300 * u);
    p.restore();
}

QImage BrandMark::Render(int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it must be cleared before drawing.
    image.fill(Qt::transparent);
    QPainter p(&image);
    Draw(p, side);
    return image;
}

void BrandMark::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const double side = std::min(width(), height());
    p.translate((width() - side) / 2.0, (height() - side) / 2.0);
    Draw(p, side);
}

} // namespace tintora
