/*
 * Computes square pattern tiles. Recipes pairs each name with a function that creates a
 * SwatchCanvas, gives it a colour function of the tile position (u, v) and returns the image; the
 * dots are painted with a QPainter instead. Opposite edges meet because the patterns repeat a
 * whole number of times as u or v grows by 1. A changed frequency must therefore stay whole, and
 * also fit the cycle where rows alternate or colours rotate.
 */
#include "GeometricSwatches.h"

#include "PeriodicNoise.h"
#include "Shaping.h"
#include "SwatchCanvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr auto Smooth = &Shaping::Smooth;
constexpr auto Frac = &Shaping::Frac;

constexpr double kPi = std::numbers::pi;
constexpr int S = SwatchCanvas::kSize;

} // namespace

std::vector<SwatchRecipe> GeometricSwatches::Recipes() {
    return {
        {QStringLiteral("stripes"), &Stripes},     {QStringLiteral("polka_dots"), &PolkaDots},
        {QStringLiteral("checks"), &Checks},       {QStringLiteral("waves"), &Waves},
        {QStringLiteral("zigzag"), &Zigzag},       {QStringLiteral("bricks"), &Bricks},
        {QStringLiteral("scales"), &Scales},       {QStringLiteral("plaid"), &Plaid},
        {QStringLiteral("honeycomb"), &Honeycomb}, {QStringLiteral("rainbow"), &Rainbow},
    };
}

QImage GeometricSwatches::Stripes() {
    // Candy stripes on the diagonal: a wide pink band, a white band with a thin pink line.
    SwatchCanvas canvas(Qt::white);
    const QColor pink(0xFF, 0x6F, 0xA8);
    const QColor light(0xFF, 0xC2, 0xDA);
    canvas.Fill(
        [&](double u, double v) {
            // A step of 1 in u or v adds 4, which Frac drops, so the stripes meet at the edges.
            // With u = 0.1 and v = 0.08, t is 0.72 and hits the thin line; t = 0.6 would be white.
            const double t = Frac((u + v) * 4.0);
            if (t < 0.45) {
                return pink;
            }
            if (t > 0.69 && t < 0.76) {
                return light;
            }
            return QColor(Qt::white);
        },
        4);
    return canvas.Image();
}

QImage GeometricSwatches::PolkaDots() {
    SwatchCanvas canvas(QColor(0xF2, 0x4B, 0x5B));
    canvas.DrawWrapped([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF, 0xF8, 0xF0));
        for (int row = 0; row < 8; ++row) {
            for (int col = 0; col < 4; ++col) {
                // Positions are in pixels and fit a tile 256 wide: even rows have dots at 16, 80,
                // 144 and 208, odd rows at 48 to 240. The next dot would be at 272, which is 16
                // again after wrapping. The even number of rows keeps the alternation intact from
                // bottom to top.
                const double x = col * 64.0 + (row % 2 ? 32.0 : 0.0) + 16.0;
                const double y = row * 32.0 + 16.0;
                p.drawEllipse(QPointF(x, y), 11.0, 11.0);
            }
        }
    });
    return canvas.Image();
}

QImage GeometricSwatches::Checks() {
    // Gingham: two crossing sets of translucent bands, darker where they cross, with a faint
    // thread texture.
    SwatchCanvas canvas(Qt::white);
    const QColor white(0xFF, 0xFF, 0xFF);
    const QColor mid(0x8F, 0xB8, 0xF0);
    const QColor dark(0x3A, 0x6F, 0xD8);
    canvas.Fill(
        [&](double u, double v) {
            const bool a = Frac(u * 8.0) < 0.5;
            const bool b = Frac(v * 8.0) < 0.5;
            // The crossing is not blended but has a colour of its own. For u = 0.03 and v = 0.1
            // the fractions are 0.24 and 0.8, so only one band applies and the result is mid.
            QColor c = (a && b) ? dark : (a || b) ? mid : white;
            const double thread = 0.04 * std::sin(2 * kPi * (u + v) * 128.0);
            // The clamp drops the negative half of the sine, so the threads only darken, by 4 % at
            // most.
            return SwatchCanvas::Mix(c, Qt::black, std::max(0.0, thread));
        },
        3);
    return canvas.Image();
}

QImage GeometricSwatches::Waves() {
    // Bands of sea blue whose edges ripple, each topped by a white crest line.
    SwatchCanvas canvas(Qt::white);
    const std::array<QColor, 4> blues = {QColor(0x1E, 0x6F, 0xC9), QColor(0x3C, 0x9B, 0xE8),
                                         QColor(0x6C, 0xC4, 0xF5), QColor(0x2A, 0x86, 0xD9)};
    canvas.Fill(
        [&](double u, double v) {
            // The two ripples make 2 and 6 whole cycles over u, so the left and right edges match.
            // Together they can reach about 0.3, which may push y below 0 near the top.
            const double y =
                v * 8.0 + 0.22 * std::sin(2 * kPi * (u * 2.0)) + 0.08 * std::sin(2 * kPi * (u * 6.0 + 0.3));
            const double band = std::floor(y);
            const double t = y - band;
            // In C++ the remainder of a negative number is not positive, hence the added 4: y =
            // -0.2 gives band -1, t = 0.8 and index 3, the same colour as band 7 at the bottom of
            // the tile.
            const int index = static_cast<int>(((static_cast<long>(band) % 4) + 4) % 4);
            if (t < 0.12) {
                return QColor(0xF4, 0xFB, 0xFF);
            }
            return SwatchCanvas::Mix(blues[static_cast<size_t>(index)], QColor(0x0C, 0x3E, 0x8A),
                                     (t - 0.12) * 0.35);
        },
        4);
    return canvas.Image();
}

QImage GeometricSwatches::Zigzag() {
    SwatchCanvas canvas(Qt::white);
    const std::array<QColor, 4> colours = {QColor(0x26, 0xC6, 0xB0), QColor(0xFF, 0xD1, 0x4D),
                                           QColor(0xFF, 0x7A, 0x6B), QColor(0xFF, 0xFF, 0xFF)};
    canvas.Fill(
        [&](double u, double v) {
            const double tri = std::fabs(Frac(u * 8.0) - 0.5) * 2.0; // 0..1..0 across a tooth
            // Adding tri to the band position bends straight bands into teeth. At v = 0.1, u =
            // 1/16 has tri = 0 and y = 0.8, colour 0, while u = 0 has tri = 1 and y = 1.4, colour
            // 1. Eight bands make two rounds of the four colours, so top and bottom meet.
            const double y = v * 8.0 + tri * 0.6;
            const int index = static_cast<int>(static_cast<long>(std::floor(y)) % 4 + 4) % 4;
            return colours[static_cast<size_t>(index)];
        },
        4);
    return canvas.Image();
}

QImage GeometricSwatches::Bricks() {
    // Running bond: 64 x 32 px bricks, each row shifted by half a brick, each brick its own shade.
    SwatchCanvas canvas(Qt::white);
    const PeriodicNoise noise(0xB41C);
    const QColor mortar(0xE4, 0xDC, 0xD2);
    canvas.Fill(
        [&](double u, double v) {
            const double py = v * 8.0;
            const int row = static_cast<int>(std::floor(py));
            const double px = u * 4.0 + (row % 2 ? 0.5 : 0.0);
            // An odd row starts at px = 0.5, halfway through brick 0, and ends with px between 4
            // and 4.5. The remainder maps that last half to column 0 as well, so both halves of
            // the brick cut by the tile edge share one shade.
            const int col = static_cast<int>(std::floor(px)) % 4;
            const double bx = Frac(px) * 64.0;
            const double by = Frac(py) * 32.0;
            // Pixels to the nearest side of the brick: bx = 60 and by = 10 give 4, past the 2 to
            // 3.2 ramp below, so plain brick. Each brick gives up 2 pixels per side, which makes
            // joints of 4.
            const double edge = std::min({bx, 64.0 - bx, by, 32.0 - by});
            const double shade = noise.HashUnit(col, row, 11);
            QColor brick = SwatchCanvas::Mix(QColor(0xC8, 0x4E, 0x3A), QColor(0xE0, 0x7A, 0x4F), shade);
            brick =
                SwatchCanvas::Mix(brick, QColor(0x7A, 0x2A, 0x1E), 0.18 + 0.18 * noise.Fractal(u, v, 32, 2));
            // Bevel: a lighter top edge and a darker bottom edge on each brick.
            brick = SwatchCanvas::Mix(brick, Qt::white, by < 6.0 ? 0.12 * (1.0 - by / 6.0) : 0.0);
            brick = SwatchCanvas::Mix(brick, Qt::black, by > 26.0 ? 0.15 * (by - 26.0) / 6.0 : 0.0);
            return SwatchCanvas::Mix(mortar, brick, Smooth(2.0, 3.2, edge));
        },
        2);
    return canvas.Image();
}

QImage GeometricSwatches::Scales() {
    // Mermaid scales: rows of round scales, each row lying over the row above it, so every scale
    // shows its lower crescent. The visible scale at a point is the lowest row's scale covering it.
    SwatchCanvas canvas(Qt::white);
    constexpr double kWidth = 32.0;
    constexpr double kRowStep = 16.0;
    constexpr double kRadius = 18.0;
    canvas.Fill(
        [&](double u, double v) {
            const double x = u * S;
            const double y = v * S;
            const int baseRow = static_cast<int>(std::floor(y / kRowStep));
            // The first hit wins, so the direction of the loop decides which scale lies on top. A
            // point is at most 16 from its nearest centre, for example midway between two centres
            // of a row, so a radius of 18 covers the tile. Under 16, the dark colour after the
            // loop would show as gaps.
            for (int row = baseRow + 2; row >= baseRow - 2; --row) {
                const double offset = ((row % 2) + 2) % 2 ? kWidth / 2.0 : 0.0;
                const double cx = std::round((x - offset) / kWidth) * kWidth + offset;
                const double cy = row * kRowStep;
                const double d = std::hypot(x - cx, y - cy);
                if (d <= kRadius) {
                    // Colour runs teal -> violet and back over the tile's 16 rows.
                    const int wrapped = ((row % 16) + 16) % 16;
                    // Row -1 has wrapped to 15, the bottom row of the tile, so scales cut by the
                    // top edge keep their colour. hueT is 1 at row 0, 0.5 at row 4 and 0 at row 8.
                    const double hueT = std::fabs(wrapped - 8) / 8.0;
                    const QColor base =
                        SwatchCanvas::Mix(QColor(0x3F, 0xD1, 0xC6), QColor(0x9B, 0x6B, 0xE8), hueT);
                    const double rim = Smooth(kRadius - 3.0, kRadius - 0.5, d);
                    QColor c =
                        SwatchCanvas::Mix(SwatchCanvas::Mix(base, Qt::white, 0.35 * (1.0 - d / kRadius)),
                                          QColor(0x2B, 0x3C, 0x8C), 0.55 * rim);
                    return c;
                }
            }
            return QColor(0x2B, 0x3C, 0x8C);
        },
        3);
    return canvas.Image();
}

QImage GeometricSwatches::Plaid() {
    // Tartan: the same sett of coloured thread bands across and down, woven as a 2/2 twill (each
    // pixel shows the warp or the weft thread in a diagonal rhythm).
    struct Band {
        QColor colour;
        int width;
    };
    const std::vector<Band> sett = {{QColor(0xC6, 0x28, 0x28), 40}, {QColor(0x1B, 0x2A, 0x4A), 24},
                                    {QColor(0xC6, 0x28, 0x28), 8},  {QColor(0xF2, 0xC1, 0x3B), 4},
                                    {QColor(0xC6, 0x28, 0x28), 8},  {QColor(0x1E, 0x5B, 0x3A), 36},
                                    {QColor(0xF4, 0xEE, 0xE0), 4},  {QColor(0x1E, 0x5B, 0x3A), 4}};
    // Walks the sett by subtracting widths: p = 70 leaves 30 after the first band and 6 after the
    // second, so it falls in the third. The widths add up to the 128 used in the remainder. Keep
    // the two equal, or the last band stretches or the tail is cut off. p must not be negative.
    auto threadAt = [&](int p) {
        int position = p % 128;
        for (const Band& b : sett) {
            if (position < b.width) {
                return b.colour;
            }
            position -= b.width;
        }
        return sett.back().colour;
    };
    SwatchCanvas canvas(Qt::white);
    canvas.Fill([&](double u, double v) {
        const int x = static_cast<int>(u * S);
        const int y = static_cast<int>(v * S);
        // The pair of warp pixels moves by one from row to row, which draws the diagonal. Warp is
        // coloured by x and weft by y, so one sett serves both directions.
        const bool warp = ((x + y) % 4) < 2;
        const QColor c = warp ? threadAt(x) : threadAt(y);
        return SwatchCanvas::Mix(c, Qt::black, warp ? 0.0 : 0.08);
    });
    return canvas.Image();
}

QImage GeometricSwatches::Honeycomb() {
    // Hexagonal cells: the cells of a hexagonal lattice of points (each point's nearest-point
    // region is a hexagon). 8 columns by 5 double rows fill the tile, slightly widened hexagons.
    SwatchCanvas canvas(Qt::white);
    constexpr double kColumnStep = S / 8.0;
    // Ten rows is an even number, so row 10 has the same half-step offset as row 0 and the lattice
    // continues below the tile.
    constexpr double kRowStep = S / 10.0;
    canvas.Fill(
        [&](double u, double v) {
            const double x = u * S;
            const double y = v * S;
            double best = 1e9;
            double second = 1e9;
            double bestDx = 0;
            double bestDy = 0;
            const int baseRow = static_cast<int>(std::floor(y / kRowStep));
            for (int row = baseRow - 1; row <= baseRow + 2; ++row) {
                const double offset = ((row % 2) + 2) % 2 ? kColumnStep / 2.0 : 0.0;
                const int baseCol = static_cast<int>(std::floor((x - offset) / kColumnStep));
                for (int col = baseCol - 1; col <= baseCol + 2; ++col) {
                    const double cx = col * kColumnStep + offset;
                    const double cy = row * kRowStep;
                    // Rows are closer than columns; scale y so the regions come out hexagonal.
                    const double dx = x - cx;
                    // Regular hexagons need a row step of 0.866 column steps, 27.7 pixels for a
                    // column step of 32. The real step of 25.6 measures 27.6 after the factor.
                    const double dy = (y - cy) * 1.08;
                    const double d = std::hypot(dx, dy);
                    if (d < best) {
                        // The former nearest point becomes the second nearest. Without this step
                        // the wall test would compare against a point farther away.
                        second = best;
                        best = d;
                        bestDx = dx;
                        bestDy = dy;
                    } else if (d < second) {
                        second = d;
                    }
                }
            }
            const double border = second - best; // 0 on a cell wall
            // The highlight is centred to the upper left of the cell's point and reaches 0 at a
            // distance of 22; the clamp below stops it from going negative.
            const double glow = 1.0 - std::hypot(bestDx + 4.0, bestDy + 5.0) / 22.0;
            QColor honey =
                SwatchCanvas::Mix(QColor(0xF0, 0xA2, 0x1E), QColor(0xFF, 0xD8, 0x5A), std::max(0.0, glow));
            return SwatchCanvas::Mix(QColor(0xB8, 0x6A, 0x0C), honey, Smooth(1.5, 4.5, border));
        },
        2);
    return canvas.Image();
}

QImage GeometricSwatches::Rainbow() {
    // Seven soft rainbow bands on a gently waving diagonal, two rainbows per tile.
    SwatchCanvas canvas(Qt::white);
    const std::array<QColor, 7> bands = {QColor(0xFF, 0x5A, 0x5F), QColor(0xFF, 0x9F, 0x43),
                                         QColor(0xFF, 0xDC, 0x4A), QColor(0x6C, 0xD6, 0x6E),
                                         QColor(0x3D, 0xB7, 0xF0), QColor(0x5B, 0x6E, 0xE8),
                                         QColor(0xB0, 0x6A, 0xE0)};
    canvas.Fill(
        [&](double u, double v) {
            // One tile step in u or v adds 2 to the diagonal and two whole cycles to the wave, so
            // the edges meet. Scaled by 7, t = 3.9 is band 3 with f = 0.9, already blending into
            // band 4. The last band blends into the first, which closes the cycle.
            const double t = Frac((u + v) * 2.0 + 0.03 * std::sin(2 * kPi * (u - v) * 2.0)) * 7.0;
            const int i = static_cast<int>(t) % 7;
            const double f = t - std::floor(t);
            const QColor& a = bands[static_cast<size_t>(i)];
            const QColor& b = bands[static_cast<size_t>((i + 1) % 7)];
            return SwatchCanvas::Mix(a, b, Smooth(0.82, 1.0, f));
        },
        2);
    return canvas.Image();
}
