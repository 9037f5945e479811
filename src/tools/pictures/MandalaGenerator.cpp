/*
 * Builds a mandala from the centre outwards, ring by ring, from a single seeded random stream.
 * Generate picks each ring's depth, repeat count, offset and motif, and MandalaPainter draws that
 * motif between two radii. After each ring a circle is drawn at its outer radius, which becomes
 * the next ring's inner one. Every random draw shifts those after it, so adding, removing or
 * reordering a draw changes the pages that existing seeds give.
 */
#include "MandalaGenerator.h"

#include "LineArtRaster.h"
#include "SeededRandom.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
// Line width on a 2048 px page: bold enough for a finger, thin enough for detail.
constexpr double kLineWidth = 6.0;

// Angles are in radians; y grows downwards in the image, so increasing angles turn clockwise.
QPointF Polar(const QPointF& centre, double radius, double angle) {
    return centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
}

// Draws rings of motifs around a fixed centre with whatever pen the painter carries. It keeps only
// a reference, so the painter must outlive it.
class MandalaPainter {
public:
    MandalaPainter(QPainter& target, QPointF middle) : painter(target), centre(middle) {}

    void Circle(double radius) { painter.drawEllipse(centre, radius, radius); }

    // Pointed petals: lens shapes from the inner to the outer radius.
    void Petals(double inner, double outer, int count, double offset, double fatness) {
        const double step = 2.0 * kPi / count;
        for (int i = 0; i < count; ++i) {
            const double a = offset + i * step;
            const double half = step * fatness * 0.5;
            // Dividing by cos(half) puts both control points level with mid along the petal's
            // axis, however wide the petal is. With 8 petals and fatness 1, half is 22.5 degrees
            // and the control points of neighbours coincide, while the curves themselves bend less
            // far. half must stay below 90 degrees, where the cosine reaches zero.
            const double mid = inner + (outer - inner) * 0.45;
            QPainterPath path(Polar(centre, inner, a));
            path.quadTo(Polar(centre, mid / std::cos(half), a - half), Polar(centre, outer, a));
            path.quadTo(Polar(centre, mid / std::cos(half), a + half), Polar(centre, inner, a));
            path.closeSubpath();
            painter.drawPath(path);
        }
    }

    // Round petals standing on the inner circle, neighbours touching at their feet.
    void Scallops(double inner, double outer, int count, double offset) {
        const double step = 2.0 * kPi / count;
        for (int i = 0; i < count; ++i) {
            const double a = offset + i * step;
            QPainterPath path(Polar(centre, inner, a - step / 2.0));
            // The control points lie beyond the outer radius, but the curve does not reach them.
            // With radii 200 and 300 and 24 scallops, the top comes to about 277, inside the ring.
            path.cubicTo(Polar(centre, outer * 1.02, a - step * 0.55),
                         Polar(centre, outer * 1.02, a + step * 0.55), Polar(centre, inner, a + step / 2.0));
            path.closeSubpath();
            painter.drawPath(path);
        }
    }

    void Beads(double inner, double outer, int count, double offset, bool nested) {
        const double mid = (inner + outer) / 2.0;
        // The bead is bounded by half the ring's depth and by half the spacing along the middle
        // circle; 0.8 leaves a gap. For radii 100 to 200 and 12 beads these are 50 and 39.3, so
        // the radius is 31.4.
        const double radius = std::min((outer - inner) / 2.0, kPi * mid / count) * 0.8;
        for (int i = 0; i < count; ++i) {
            const QPointF p = Polar(centre, mid, offset + i * 2.0 * kPi / count);
            painter.drawEllipse(p, radius, radius);
            if (nested && radius > 30.0) {
                painter.drawEllipse(p, radius * 0.45, radius * 0.45);
            }
        }
    }

    // A zigzag between the two radii: with the bounding circles it makes a ring of triangles.
    void Zigzag(double inner, double outer, int count, double offset) {
        QPolygonF polygon;
        for (int i = 0; i < 2 * count; ++i) {
            // Even corners sit on the inner circle and odd ones on the outer; 12 repeats give 24
            // corners, 15 degrees apart.
            polygon << Polar(centre, i % 2 == 0 ? inner : outer, offset + i * kPi / count);
        }
        painter.drawPolygon(polygon);
    }

    // Two opposite zigzags: a ring of diamonds with triangles on both sides.
    void Lattice(double inner, double outer, int count, double offset) {
        Zigzag(inner, outer, count, offset);
        // Shifting by one corner step puts the second zigzag's outer points over the first one's
        // inner points.
        Zigzag(inner, outer, count, offset + kPi / count);
    }

    // Teardrops with a bead inside each: pointed at the inner circle, round towards the outer.
    void Drops(double inner, double outer, int count, double offset) {
        const double step = 2.0 * kPi / count;
        const double width = outer - inner;
        // Half-width of the drop, limited both by the ring's depth and by the room each drop has
        // on the outer circle.
        const double side = std::min(0.3 * width, kPi * outer / count * 0.6);
        for (int i = 0; i < count; ++i) {
            const double a = offset + i * step;
            const QPointF normal(-std::sin(a), std::cos(a));
            const QPointF tip = Polar(centre, inner, a);
            const QPointF middle = Polar(centre, inner + 0.55 * width, a);
            const QPointF top = Polar(centre, outer, a);
            QPainterPath path(tip);
            // The normal is at right angles to the drop's axis. At the top both control points lie
            // along it, which makes the end round; at the tip the two curves leave in different
            // directions, which makes the point.
            path.cubicTo(middle - normal * side * 1.2, top - normal * side * 0.9, top);
            path.cubicTo(top + normal * side * 0.9, middle + normal * side * 1.2, tip);
            path.closeSubpath();
            painter.drawPath(path);
            if (side > 24.0) {
                painter.drawEllipse(Polar(centre, outer - 0.33 * width, a), side * 0.32, side * 0.32);
            }
        }
    }

private:
    QPainter& painter;
    QPointF centre;
};

} // namespace

QImage MandalaGenerator::Generate(uint64_t seed, int size) {
    SeededRandom random(seed * 7919u + 17u);
    QImage image = LineArtRaster::BlankPage(size);
    QPainter painter(&image);
    const double unit = size / 2048.0;
    LineArtRaster::StartDrawing(painter, kLineWidth * unit);
    const QPointF centre(size / 2.0, size / 2.0);
    MandalaPainter mandala(painter, centre);

    const double outerRadius = size * 0.47;
    double radius = size * random.Range(0.035, 0.05);
    mandala.Circle(radius);
    const std::array<int, 6> symmetries{8, 10, 12, 16, 20, 24};
    int symmetryIndex = random.Between(0, 2);
    const int centrePetals = symmetries[size_t(symmetryIndex)];
    const double centreOuter = radius * random.Range(2.0, 2.6);
    mandala.Petals(radius, centreOuter, centrePetals, 0.0, random.Range(0.7, 1.0));
    radius = centreOuter;
    mandala.Circle(radius);
    int lastStyle = -1;
    // A remainder of 40 units or less is too thin for another ring, so it is left empty. The
    // minimum below keeps the last ring from passing outerRadius.
    while (radius < outerRadius - 40.0 * unit) {
        const double width = std::min(outerRadius - radius, size * random.Range(0.05, 0.085));
        const double inner = radius;
        const double outer = inner + width;
        // The index only rises, so the base symmetry never drops towards the outside. No random
        // number is drawn once the last entry is reached.
        if (symmetryIndex < int(symmetries.size()) - 1 && random.Unit() < 0.55) {
            ++symmetryIndex;
        }
        // Enough repeats that no shape gets wider than the ring is deep.
        int count = symmetries[size_t(symmetryIndex)];
        // Compares the arc per shape, measured on the ring's middle circle, with 1.6 times its
        // depth. For radii 300 to 400 and 8 shapes the arc is 275 against 160, so the count
        // doubles to 16, where 137 fits. Doubling keeps the chosen symmetry.
        while (2.0 * kPi * (inner + outer) / 2.0 / count > width * 1.6 && count < 96) {
            count *= 2;
        }
        // Half a step of rotation sets the shapes between the positions they would otherwise take.
        const double offset = random.Unit() < 0.5 ? 0.0 : kPi / count;
        int style = random.Between(0, 5);
        // Moving on to the next style, with 5 wrapping to 0, keeps two successive rings from using
        // the same motif.
        if (style == lastStyle) {
            style = (style + 1) % 6;
        }
        lastStyle = style;
        switch (style) {
        case 0:
            mandala.Petals(inner, outer, count, offset, random.Range(0.8, 1.0));
            // Deep rings get a second, slimmer row of petals inside the first, sharing its inner
            // circle and angles.
            if (width > 90.0 * unit) {
                mandala.Petals(inner, inner + width * 0.6, count, offset, 0.5);
            }
            break;
        case 1:
            mandala.Scallops(inner, outer, count, offset);
            break;
        case 2:
            mandala.Beads(inner, outer, count, offset, true);
            break;
        case 3:
            mandala.Zigzag(inner, outer, count, offset);
            break;
        case 4:
            mandala.Lattice(inner, outer, count, offset);
            break;
        default:
            mandala.Drops(inner, outer, count, offset);
            break;
        }
        radius = outer;
        mandala.Circle(radius);
        // The band takes 22 of at least 60 remaining units, so it cannot cross outerRadius.
        if (random.Unit() < 0.3 && radius < outerRadius - 60.0 * unit) {
            // A thin band between rings gives small regions for detail colouring.
            radius += 22.0 * unit;
            mandala.Circle(radius);
        }
    }
    painter.end();
    return image;
}
