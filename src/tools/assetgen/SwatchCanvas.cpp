/*
 * Paints square texture images, either pixel by pixel from a colour function or with QPainter
 * shapes that wrap around the edges. Fill overwrites the whole image, so it belongs before
 * DrawWrapped, which draws on top of what is there. Star and Heart make outlines for such drawing,
 * and Mix blends colours.
 */
#include "SwatchCanvas.h"

#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <thread>
#include <vector>

SwatchCanvas::SwatchCanvas(const QColor& background)
    : image(kSize, kSize, QImage::Format_ARGB32_Premultiplied) {
    image.fill(background);
}

// Averages samples x samples points per pixel; with 2 they lie at 0.25 and 0.75 of the pixel. The
// colour function is called from several threads at once, so it must not change shared state.
// samples must be at least 1.
void SwatchCanvas::Fill(const std::function<QColor(double, double)>& colour, int samples) {
    const double step = 1.0 / samples;
    const double weight = 1.0 / (samples * samples);
    auto fillRows = [&](int firstRow, int endRow) {
        for (int y = firstRow; y < endRow; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < kSize; ++x) {
                double r = 0, g = 0, b = 0, a = 0;
                for (int sy = 0; sy < samples; ++sy) {
                    for (int sx = 0; sx < samples; ++sx) {
                        const double u = (x + (sx + 0.5) * step) / kSize;
                        const double v = (y + (sy + 0.5) * step) / kSize;
                        const QColor c = colour(u, v);
                        // Weighting by alpha gives the premultiplied values the image format
                        // expects and keeps transparent samples from tinting the average.
                        r += c.redF() * c.alphaF();
                        g += c.greenF() * c.alphaF();
                        b += c.blueF() * c.alphaF();
                        a += c.alphaF();
                    }
                }
                auto to8 = [&](double value) {
                    return std::clamp(static_cast<int>(std::lround(value * weight * 255.0)), 0, 255);
                };
                line[x] = qRgba(to8(r), to8(g), to8(b), to8(a));
            }
        }
    };
    // Each pixel depends only on its own (u, v), so bands of rows can be filled side by side; the
    // result does not depend on how many threads there are. scanLine() is taken once up front so
    // no thread triggers the image's copy-on-write.
    image.bits();
    const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
    // Rounded up so that the bands cover every row; the min calls below cut the last ones off at
    // kSize.
    const int band = (kSize + threads - 1) / threads;
    std::vector<std::thread> workers;
    for (int t = 1; t < threads; ++t) {
        workers.emplace_back(fillRows, std::min(kSize, t * band), std::min(kSize, (t + 1) * band));
    }
    fillRows(0, std::min(kSize, band));
    // The workers use references to locals of this call, so they must finish before it returns.
    for (std::thread& w : workers) {
        w.join();
    }
}

void SwatchCanvas::DrawWrapped(const std::function<void(QPainter&)>& draw) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Draws nine copies, each shifted by a whole tile, so a shape that overhangs one edge comes in
    // at the opposite one. The callback has to draw the same thing each time; random choices made
    // inside it would break the match.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            painter.save();
            painter.translate(dx * kSize, dy * kSize);
            draw(painter);
            painter.restore();
        }
    }
}

QPainterPath SwatchCanvas::Star(QPointF centre, double outer, double inner, int points, double rotationDeg) {
    QPainterPath path;
    // y grows downwards, so subtracting 90 degrees makes the first outer point face up at rotation
    // 0.
    const double start = (rotationDeg - 90.0) * std::numbers::pi / 180.0;
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        const double a = start + i * std::numbers::pi / points;
        const QPointF p(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0) {
            path.moveTo(p);
        } else {
            path.lineTo(p);
        }
    }
    path.closeSubpath();
    return path;
}

QPainterPath SwatchCanvas::Heart(QPointF centre, double size, double rotationDeg) {
    // Two lobes and a point, drawn in a unit box and then placed.
    QPainterPath path;
    path.moveTo(0.0, 0.35);
    path.cubicTo(-0.15, 0.2, -0.5, 0.05, -0.5, -0.18);
    path.cubicTo(-0.5, -0.42, -0.22, -0.52, 0.0, -0.3);
    path.cubicTo(0.22, -0.52, 0.5, -0.42, 0.5, -0.18);
    path.cubicTo(0.5, 0.05, 0.15, 0.2, 0.0, 0.35);
    path.closeSubpath();
    // Points pass through these steps in reverse: scaled, then rotated about the heart's own
    // origin, then moved to the centre.
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(rotationDeg);
    t.scale(size, size);
    return t.map(path);
}

QColor SwatchCanvas::Mix(const QColor& a, const QColor& b, double t) {
    // Values outside 0 to 1 give the nearer end colour instead of overshooting. Alpha is blended
    // like the other channels.
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}
