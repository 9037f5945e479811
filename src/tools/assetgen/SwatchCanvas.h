#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>

// The 256 x 256 picture of one texture swatch, with drawing that keeps it tileable: shapes are
// drawn at every wrap-around position (so one that crosses an edge comes back on the opposite
// side), and per-pixel fills get tile coordinates u, v in [0, 1) that the caller's periodic
// functions turn into colour. Not thread-safe itself (Fill uses worker threads internally); one
// per swatch.
class SwatchCanvas {
public:
    static constexpr int kSize = 256;

    explicit SwatchCanvas(const QColor& background);

    // Sets every pixel to colour(u, v), averaged over samples x samples points per pixel (more
    // than one smooths the edges of hard-edged per-pixel patterns). `colour` is called from
    // several threads at once and must be a pure function of (u, v).
    void Fill(const std::function<QColor(double u, double v)>& colour, int samples = 1);

    // Calls draw with a painter translated to each of the nine wrap-around positions, antialiased.
    void DrawWrapped(const std::function<void(QPainter&)>& draw);

    const QImage& Image() const { return image; }

    // Shape helpers, in pixels.
    static QPainterPath Star(QPointF centre, double outer, double inner, int points, double rotationDeg);
    static QPainterPath Heart(QPointF centre, double size, double rotationDeg);

    // Linear mix of two colours, t in [0, 1].
    static QColor Mix(const QColor& a, const QColor& b, double t);

private:
    QImage image;
};
