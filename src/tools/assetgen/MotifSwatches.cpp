/*
 * Paints eight repeating swatch images and hands them out as pairs of name and function. The
 * scattered swatches first fill a vector with placements taken from an Rng with a constant seed,
 * then paint that vector inside DrawWrapped, so the painting callback takes no random numbers and
 * gives the same result however often it runs. Glitter and leopard instead compute a colour for
 * each point from cellular noise through Fill, and glitter then paints glints on top. Random
 * numbers are taken in sequence, so an added or moved draw changes whatever follows it from the
 * same generator.
 */
#include "MotifSwatches.h"

#include "PeriodicNoise.h"
#include "Rng.h"
#include "Shaping.h"
#include "SwatchCanvas.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// A function pointer used as a short name. It needs a Shaping::Smooth without overloads, and calls
// through it must pass every argument, since a pointer carries no default values.
constexpr auto Smooth = &Shaping::Smooth;

constexpr double kPi = std::numbers::pi;
constexpr int S = SwatchCanvas::kSize;

// Centres of a jittered grid of cells x cells over the tile, one per cell, in row order.
std::vector<QPointF> JitteredGrid(int cells, double jitter, Rng& rng) {
    std::vector<QPointF> points;
    const double step = static_cast<double>(S) / cells;
    for (int row = 0; row < cells; ++row) {
        for (int col = 0; col < cells; ++col) {
            // Odd rows move by half a cell, which gives a brick pattern instead of straight
            // columns. The last centre of such a row lands on the right edge before jitter: with 4
            // cells, 3.5 + 0.5 = 4 steps, which is S. Points can therefore lie outside the tile,
            // and callers need DrawWrapped to carry the overhang round.
            const double shift = (row % 2) ? step / 2.0 : 0.0;
            // Jitter is a fraction of the cell step. At 0.4, two neighbours in a row can come
            // within 0.2 of a step horizontally, so large motifs need a small jitter to stay
            // apart.
            points.emplace_back((col + 0.5) * step + shift + rng.Uniform(-jitter, jitter) * step,
                                (row + 0.5) * step + rng.Uniform(-jitter, jitter) * step);
        }
    }
    return points;
}

// One placed motif.
struct Item {
    // In tile pixels, possibly beyond the edge.
    QPointF at;
    double size;
    // In degrees; Hearts converts it to radians for its own trigonometry.
    double rotation;
    QColor colour;
};

} // namespace

std::vector<SwatchRecipe> MotifSwatches::Recipes() {
    // The list holds function pointers, so no image is painted until a recipe's function is
    // called.
    return {
        {QStringLiteral("stars"), &Stars},       {QStringLiteral("hearts"), &Hearts},
        {QStringLiteral("confetti"), &Confetti}, {QStringLiteral("flowers"), &Flowers},
        {QStringLiteral("grass"), &Grass},       {QStringLiteral("gold_glitter"), &GoldGlitter},
        {QStringLiteral("leopard"), &Leopard},   {QStringLiteral("bubbles"), &Bubbles},
    };
}

QImage MotifSwatches::Stars() {
    SwatchCanvas canvas(QColor(0x23, 0x2E, 0x6B));
    Rng rng(0x57A25);
    std::vector<Item> items;
    const std::array<QColor, 3> colours = {QColor(0xFF, 0xD8, 0x4D), QColor(0xFF, 0xFF, 0xFF),
                                           QColor(0xFF, 0xB3, 0xD9)};
    for (const QPointF& p : JitteredGrid(4, 0.18, rng)) {
        // Braced initialisers are evaluated left to right, so size, rotation and colour take their
        // random numbers in that fixed order. Below must be given the length of the colour array,
        // because operator[] does not check the index.
        items.push_back({p, rng.Uniform(17.0, 24.0), rng.Uniform(-25.0, 25.0),
                         colours[static_cast<size_t>(rng.Below(3))]});
    }
    // A second generator keeps the dots where they are when the stars take more or fewer random
    // numbers.
    Rng small(0x57A26);
    std::vector<QPointF> dots;
    dots.reserve(40);
    for (int i = 0; i < 40; ++i) {
        dots.emplace_back(small.Uniform(0, S), small.Uniform(0, S));
    }
    canvas.DrawWrapped([&](QPainter& p) {
        // Cleared at the start because the star loop leaves a coloured pen behind, which would
        // outline the dots if the callback ran again on the same painter.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 150));
        for (const QPointF& d : dots) {
            p.drawEllipse(d, 1.6, 1.6);
        }
        for (const Item& it : items) {
            p.setBrush(it.colour);
            // The outline has the fill's colour, so its round joins blunt the star's points. It
            // also grows the shape by half the pen width: a size of 20 gives a 4.4 pixel pen and
            // 2.2 pixels more on each side.
            QPen pen(it.colour, it.size * 0.22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            p.setPen(pen);
            p.drawPath(SwatchCanvas::Star(it.at, it.size, it.size * 0.45, 5, it.rotation));
        }
    });
    return canvas.Image();
}

QImage MotifSwatches::Hearts() {
    SwatchCanvas canvas(QColor(0xFF, 0xE4, 0xEC));
    Rng rng(0x4EA27);
    const std::array<QColor, 3> colours = {QColor(0xFF, 0x4F, 0x7B), QColor(0xE8, 0x2E, 0x5C),
                                           QColor(0xFF, 0x8F, 0xB1)};
    std::vector<Item> items;
    for (const QPointF& p : JitteredGrid(4, 0.12, rng)) {
        items.push_back({p, rng.Uniform(38.0, 52.0), rng.Uniform(-20.0, 20.0),
                         colours[static_cast<size_t>(rng.Below(3))]});
    }
    canvas.DrawWrapped([&](QPainter& p) {
        p.setPen(Qt::NoPen);
        for (const Item& it : items) {
            p.setBrush(it.colour);
            p.drawPath(SwatchCanvas::Heart(it.at, it.size, it.rotation));
            // A small gloss spot on the left lobe.
            p.setBrush(QColor(255, 255, 255, 110));
            const double a = it.rotation * kPi / 180.0;
            // Offset from the heart's centre before rotation, turned by hand below because the
            // painter itself is not rotated. Size 50 gives (-12, -10); with a rotation of 20
            // degrees that becomes about (-7.9, -13.5), so the spot stays on the same lobe.
            const QPointF gloss(-0.24 * it.size, -0.2 * it.size);
            const QPointF rotated(gloss.x() * std::cos(a) - gloss.y() * std::sin(a),
                                  gloss.x() * std::sin(a) + gloss.y() * std::cos(a));
            p.drawEllipse(it.at + rotated, it.size * 0.07, it.size * 0.07);
        }
    });
    return canvas.Image();
}

QImage MotifSwatches::Confetti() {
    SwatchCanvas canvas(QColor(0xFF, 0xFD, 0xF7));
    Rng rng(0xC0FE77);
    const std::array<QColor, 6> colours = {QColor(0xFF, 0x5A, 0x5F), QColor(0xFF, 0xB4, 0x00),
                                           QColor(0x2E, 0xC4, 0xB6), QColor(0x3A, 0x86, 0xFF),
                                           QColor(0x8E, 0x5C, 0xE8), QColor(0xFF, 0x7E, 0xC8)};
    struct Piece {
        QPointF at;
        double rotation;
        int kind;
        double size;
        QColor colour;
    };
    std::vector<Piece> pieces;
    for (const QPointF& p : JitteredGrid(9, 0.4, rng)) {
        pieces.push_back({p, rng.Uniform(0, 180), rng.Below(3), rng.Uniform(0.8, 1.2),
                          colours[static_cast<size_t>(rng.Below(6))]});
    }
    canvas.DrawWrapped([&](QPainter& p) {
        p.setPen(Qt::NoPen);
        for (const Piece& piece : pieces) {
            // Save and restore keep one piece's translation and rotation from adding to the next
            // one's.
            p.save();
            p.translate(piece.at);
            p.rotate(piece.rotation);
            p.setBrush(piece.colour);
            const double s = piece.size;
            if (piece.kind == 0) {
                p.drawRoundedRect(QRectF(-3.0 * s, -7.0 * s, 6.0 * s, 14.0 * s), 1.5, 1.5);
            } else if (piece.kind == 1) {
                p.drawEllipse(QPointF(0, 0), 4.2 * s, 4.2 * s);
            } else {
                QPainterPath squiggle;
                squiggle.moveTo(-8 * s, 0);
                // The tangents on either side of (4, 0) are (4, -6) and (2, -3), the same
                // direction, so the two curves join without a kink.
                squiggle.cubicTo(-4 * s, -6 * s, 0, 6 * s, 4 * s, 0);
                squiggle.cubicTo(6 * s, -3 * s, 8 * s, -2 * s, 9 * s, 0);
                // The squiggle is an open line: with a brush set, drawPath would fill the area
                // between the curve and its chord.
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(piece.colour, 2.6 * s, Qt::SolidLine, Qt::RoundCap));
                p.drawPath(squiggle);
                p.setPen(Qt::NoPen);
            }
            p.restore();
        }
    });
    return canvas.Image();
}

QImage MotifSwatches::Flowers() {
    SwatchCanvas canvas(QColor(0xBF, 0xEB, 0xD6));
    Rng rng(0xF10E5);
    const std::array<QColor, 4> petals = {QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xA8, 0xC8),
                                          QColor(0xC9, 0xA8, 0xFF), QColor(0xFF, 0xC8, 0x7A)};
    struct Flower {
        QPointF at;
        double size;
        double rotation;
        QColor petal;
    };
    std::vector<Flower> flowers;
    for (const QPointF& p : JitteredGrid(4, 0.15, rng)) {
        // Five petals repeat every 72 degrees, so a wider range of rotation would add no new look.
        flowers.push_back(
            {p, rng.Uniform(20.0, 27.0), rng.Uniform(0, 72), petals[static_cast<size_t>(rng.Below(4))]});
    }
    std::vector<std::pair<QPointF, double>> leaves;
    for (const QPointF& p : JitteredGrid(4, 0.1, rng)) {
        // Leaves get their own jittered grid, moved diagonally away from the flower grid. They
        // continue the flowers' random sequence, so a change to the flowers also moves the leaves.
        leaves.emplace_back(p + QPointF(32, 32), rng.Uniform(0, 360));
    }
    canvas.DrawWrapped([&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x6F, 0xC2, 0x8C));
        // Leaves come first so that flowers cover them where they meet.
        for (const auto& [at, rotation] : leaves) {
            p.save();
            p.translate(at);
            p.rotate(rotation);
            QPainterPath leaf;
            leaf.moveTo(-9, 0);
            leaf.quadTo(0, -7, 9, 0);
            leaf.quadTo(0, 7, -9, 0);
            p.drawPath(leaf);
            p.restore();
        }
        for (const Flower& f : flowers) {
            p.save();
            p.translate(f.at);
            p.rotate(f.rotation);
            p.setBrush(f.petal);
            for (int k = 0; k < 5; ++k) {
                // A petal reaches from the full size in to 0.22 of it, and the centre disc of
                // radius 0.3 hides the inner ends. For size 25 the petal spans 25 to 5.5 pixels
                // from the centre and the disc covers 7.5.
                p.drawEllipse(QRectF(-f.size * 0.27, -f.size, f.size * 0.54, f.size * 0.78));
                // Five turns of 72 degrees make a full circle, so the centre is drawn at the
                // flower's own rotation again.
                p.rotate(72);
            }
            p.setBrush(QColor(0xFF, 0xC9, 0x2E));
            p.drawEllipse(QPointF(0, 0), f.size * 0.3, f.size * 0.3);
            p.setBrush(QColor(0xF0, 0x9A, 0x1A));
            p.drawEllipse(QPointF(f.size * 0.06, f.size * 0.06), f.size * 0.14, f.size * 0.14);
            p.restore();
        }
    });
    return canvas.Image();
}

QImage MotifSwatches::Grass() {
    // Layers of curved blades, darker at the back, lighter at the front.
    SwatchCanvas canvas(QColor(0x2F, 0x7D, 0x32));
    Rng rng(0x62A55);
    struct Blade {
        QPointF base;
        double height;
        double width;
        double bend;
        QColor colour;
    };
    std::vector<Blade> blades;
    constexpr int kLayers = 4;
    for (int layer = 0; layer < kLayers; ++layer) {
        // The weights run 0.25, 0.5, 0.75 and 1, so the last layer has the full light green.
        // Blades are painted in vector order, which puts it in front.
        const QColor colour = SwatchCanvas::Mix(QColor(0x2E, 0x7D, 0x32), QColor(0x9C, 0xD8, 0x4E),
                                                static_cast<double>(layer + 1) / kLayers);
        for (int i = 0; i < 70; ++i) {
            blades.push_back({QPointF(rng.Uniform(0, S), rng.Uniform(0, S)), rng.Uniform(40.0, 70.0),
                              rng.Uniform(4.5, 7.5), rng.Uniform(-18.0, 18.0),
                              SwatchCanvas::Mix(colour, Qt::black, rng.Uniform(0.0, 0.12))});
        }
    }
    canvas.DrawWrapped([&](QPainter& p) {
        p.setPen(Qt::NoPen);
        for (const Blade& b : blades) {
            const QPointF tip = b.base + QPointF(b.bend, -b.height);
            // The control point takes a tenth of the bend at 60 percent of the height, so a blade
            // rises almost straight and leans near its tip. A bend of 18 and height of 60 put the
            // tip at (18, -60) and the control point at (1.8, -36); y is negative because it grows
            // downwards.
            const QPointF control = b.base + QPointF(b.bend * 0.1, -b.height * 0.6);
            QPainterPath path;
            path.moveTo(b.base + QPointF(-b.width / 2, 0));
            path.quadTo(control + QPointF(-b.width / 3, 0), tip);
            path.quadTo(control + QPointF(b.width / 3, 0), b.base + QPointF(b.width / 2, 0));
            path.closeSubpath();
            p.setBrush(b.colour);
            p.drawPath(path);
        }
    });
    return canvas.Image();
}

QImage MotifSwatches::GoldGlitter() {
    // Flakes of foil catching the light: every small cell is a flake of its own brightness over a
    // warm gold, with a few star-shaped glints.
    SwatchCanvas canvas(Qt::black);
    const PeriodicNoise noise(0x601D);
    canvas.Fill([&](double u, double v) {
        const PeriodicNoise::CellSample cell = noise.Cellular(u, v, 64, 0.9);
        // The cell's id serves as its random brightness, from 0 to 0.999, so a whole flake shares
        // one value.
        const double flake = static_cast<double>(cell.cellId % 1000) / 1000.0;
        const double sheen = 0.5 + 0.5 * noise.Fractal(u, v, 4, 3);
        // Cubing keeps most flakes dull and lets a few flash: a flake value of 0.5 adds about
        // 0.06, while 0.9 adds about 0.36.
        double light = 0.25 + 0.45 * sheen + 0.5 * std::pow(flake, 3.0);
        // Flake edges catch less light.
        light *= 0.8 + 0.2 * Smooth(0.0, 0.12, cell.secondNearest - cell.nearest);
        const QColor dark(0x8A, 0x5A, 0x12);
        const QColor mid(0xD4, 0xA0, 0x2A);
        const QColor bright(0xFF, 0xF0, 0xB0);
        // Both branches meet at the mid gold when light is 0.6, so the change of ramp leaves no
        // visible step.
        return light < 0.6 ? SwatchCanvas::Mix(dark, mid, light / 0.6)
                           : SwatchCanvas::Mix(mid, bright, (light - 0.6) / 0.5);
    });
    Rng rng(0x601E);
    std::vector<std::pair<QPointF, double>> glints;
    glints.reserve(14);
    for (int i = 0; i < 14; ++i) {
        glints.emplace_back(QPointF(rng.Uniform(0, S), rng.Uniform(0, S)), rng.Uniform(5.0, 11.0));
    }
    canvas.DrawWrapped([&](QPainter& p) {
        p.setPen(Qt::NoPen);
        for (const auto& [at, size] : glints) {
            QRadialGradient glow(at, size * 1.4);
            glow.setColorAt(0, QColor(255, 255, 230, 200));
            // Full transparency at the rim lets the glow fade out without an edge.
            glow.setColorAt(1, QColor(255, 240, 180, 0));
            p.setBrush(glow);
            p.drawEllipse(at, size * 1.4, size * 1.4);
            p.setBrush(QColor(255, 255, 245));
            p.drawPath(SwatchCanvas::Star(at, size, size * 0.16, 4, 0));
        }
    });
    return canvas.Image();
}

QImage MotifSwatches::Leopard() {
    // Rosettes: a broken dark ring around a deeper tan centre in each cell of a jittered grid.
    SwatchCanvas canvas(Qt::white);
    const PeriodicNoise noise(0x1E0FA);
    const QColor fur(0xF0, 0xBE, 0x6A);
    const QColor centre(0xD2, 0x8C, 0x3C);
    const QColor spot(0x3B, 0x24, 0x14);
    canvas.Fill(
        [&](double u, double v) {
            const PeriodicNoise::CellSample cell = noise.Cellular(u, v, 6, 0.7);
            const double wobble = 0.06 * noise.Fractal(u, v, 12, 2);
            const double d = cell.nearest + wobble;
            const double angle = std::atan2(cell.offsetY, cell.offsetX);
            // Spans 0 to 6.27, just under a full turn, so rosettes have their gaps in different
            // places.
            const double phase = static_cast<double>(cell.cellId % 628) / 100.0;
            // The angle is multiplied by whole numbers so that both sines stay continuous where
            // atan2 jumps from pi to -pi; a fraction would cut a seam through each rosette.
            const double gaps = std::sin(angle * 3.0 + phase) + 0.4 * std::sin(angle * 5.0 - phase);
            // The shift takes a different part of the id than the phase does. The radius lies
            // between 0.27 and just under 0.31.
            const double ringR = 0.27 + 0.04 * static_cast<double>((cell.cellId >> 10) % 100) / 100.0;
            // Fully dark within 0.055 of the ring radius and gone at 0.085.
            const double ring = 1.0 - Smooth(0.055, 0.085, std::fabs(d - ringR));
            const double broken = ring * Smooth(-0.55, -0.35, gaps);
            // The centre colour ends between 0.05 and 0.02 inside the ring radius, under the solid
            // part of the ring, so its edge shows only in the gaps.
            QColor c = SwatchCanvas::Mix(fur, centre, 1.0 - Smooth(ringR - 0.05, ringR - 0.02, d));
            c = SwatchCanvas::Mix(c, SwatchCanvas::Mix(fur, Qt::white, 0.2),
                                  Smooth(0.42, 0.7, cell.nearest) * 0.5);
            // The spot colour goes on last so that it covers both the centre and the lightened
            // fur.
            return SwatchCanvas::Mix(c, spot, broken);
        },
        2);
    return canvas.Image();
}

QImage MotifSwatches::Bubbles() {
    SwatchCanvas canvas(QColor(0x9B, 0xDC, 0xF7));
    Rng rng(0xB0BB1E);
    std::vector<std::pair<QPointF, double>> bubbles;
    for (const QPointF& p : JitteredGrid(5, 0.3, rng)) {
        bubbles.emplace_back(p, rng.Uniform(9.0, 22.0));
    }
    canvas.DrawWrapped([&](QPainter& p) {
        for (const auto& [at, r] : bubbles) {
            QRadialGradient body(at, r);
            // Opacity climbs slowly to 80 percent of the radius and then sharply, which makes the
            // bubble look hollow with a bright rim. Overlapping bubbles show through each other.
            body.setColorAt(0.0, QColor(255, 255, 255, 30));
            body.setColorAt(0.8, QColor(255, 255, 255, 70));
            body.setColorAt(1.0, QColor(255, 255, 255, 170));
            p.setBrush(body);
            // Set again for each bubble because the highlight below switches the pen off.
            p.setPen(QPen(QColor(255, 255, 255, 200), 1.4));
            p.drawEllipse(at, r, r);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 220));
            // A flat highlight at the upper left; for a radius of 20 it sits at (-7.6, -8) and
            // measures 4 by 2.6 in half-axes.
            p.drawEllipse(at + QPointF(-r * 0.38, -r * 0.4), r * 0.2, r * 0.13);
        }
    });
    return canvas.Image();
}
