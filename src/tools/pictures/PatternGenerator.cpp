/*
 * Draws a page filled with one of several named patterns inside a rounded frame. Generate looks
 * the name up in the Painters table, sets up the image, pen and clip, and passes them to the
 * pattern function as a Page. The pattern functions may draw past the frame, because the clip
 * trims them and the frame line is drawn over the cut ends afterwards. They share one seeded
 * random stream, so the order of their draws is part of what a seed means.
 */
#include "PatternGenerator.h"

#include "LineArtRaster.h"
#include "SeededRandom.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;
// Line width on a 2048 px page: bold enough for a finger, thin enough for detail.
constexpr double kLineWidth = 6.0;

// Borrows the painter and the random stream from Generate, so it is valid only during that call.
// Lengths given for a 2048 page have to be multiplied by unit to keep their proportion at other
// sizes.
struct Page {
    QPainter& painter;
    SeededRandom& random;
    QRectF frame; // inside of the frame, where the pattern lives
    double unit;  // pixels per 2048-page pixel
};

// The radius reaches to the corners, not the sides, and rotation is the angle of the first corner.
QPolygonF RegularPolygon(const QPointF& centre, double radius, int corners, double rotation) {
    QPolygonF polygon;
    for (int i = 0; i < corners; ++i) {
        const double a = rotation + i * 2.0 * kPi / corners;
        polygon << centre + QPointF(radius * std::cos(a), radius * std::sin(a));
    }
    return polygon;
}

// Corners alternate between the two radii, starting with an outer one at the rotation angle. Since
// y grows downwards, -kPi / 2 makes the first point face up.
QPolygonF Star(const QPointF& centre, double outer, double inner, int points, double rotation) {
    QPolygonF polygon;
    for (int i = 0; i < 2 * points; ++i) {
        const double a = rotation + i * kPi / points;
        const double r = i % 2 == 0 ? outer : inner;
        polygon << centre + QPointF(r * std::cos(a), r * std::sin(a));
    }
    return polygon;
}

// Four curves run from the bottom tip up the left side to the notch and back down the right as a
// mirror image. At size 100 the tip is 35 below the centre, the notch 22 above it and the sides 50
// out. The control points directly above and below each side point keep the curve smooth there.
QPainterPath Heart(const QPointF& centre, double size) {
    const double s = size;
    QPainterPath path(centre + QPointF(0, 0.35 * s));
    path.cubicTo(centre + QPointF(-0.05 * s, 0.3 * s), centre + QPointF(-0.5 * s, 0.05 * s),
                 centre + QPointF(-0.5 * s, -0.15 * s));
    path.cubicTo(centre + QPointF(-0.5 * s, -0.42 * s), centre + QPointF(-0.1 * s, -0.48 * s),
                 centre + QPointF(0, -0.22 * s));
    path.cubicTo(centre + QPointF(0.1 * s, -0.48 * s), centre + QPointF(0.5 * s, -0.42 * s),
                 centre + QPointF(0.5 * s, -0.15 * s));
    path.cubicTo(centre + QPointF(0.5 * s, 0.05 * s), centre + QPointF(0.05 * s, 0.3 * s),
                 centre + QPointF(0, 0.35 * s));
    path.closeSubpath();
    return path;
}

void Honeycomb(Page& page) {
    const double side = page.unit * page.random.Range(110.0, 150.0);
    // Width of a hexagon standing on a corner. With side 100 it is 173.2, rows are 150 apart and
    // odd rows start 86.6 further left, so neighbours share their edges.
    const double w = std::sqrt(3.0) * side;
    const QRectF& f = page.frame;
    int row = 0;
    // Both loops run past the frame so that cut hexagons fill its edges.
    for (double y = f.top(); y < f.bottom() + side; y += 1.5 * side, ++row) {
        for (double x = f.left() - (row % 2 ? w / 2.0 : 0.0); x < f.right() + w; x += w) {
            const QPointF c(x, y);
            page.painter.drawPolygon(RegularPolygon(c, side, 6, kPi / 6.0));
            // One draw decides the filling: 0.2 gives an inner hexagon, 0.5 a star and 0.8 leaves
            // the cell plain. The star reaches 0.7 of the side, short of the hexagon's edges at
            // 0.87.
            const double choice = page.random.Unit();
            if (choice < 0.35) {
                page.painter.drawPolygon(RegularPolygon(c, side * 0.55, 6, kPi / 6.0));
            } else if (choice < 0.6) {
                page.painter.drawPolygon(Star(c, side * 0.7, side * 0.35, 6, kPi / 6.0));
            }
        }
    }
}

void Quilt(Page& page) {
    const int cells = page.random.Between(5, 7);
    const QRectF& f = page.frame;
    const double cw = f.width() / cells;
    const double ch = f.height() / cells;
    for (int i = 0; i < cells; ++i) {
        for (int j = 0; j < cells; ++j) {
            const QRectF cell(f.left() + i * cw, f.top() + j * ch, cw, ch);
            page.painter.drawRect(cell);
            const QPointF c = cell.center();
            switch (page.random.Between(0, 4)) {
            case 0:
                page.painter.drawLine(cell.topLeft(), cell.bottomRight());
                break;
            case 1:
                page.painter.drawLine(cell.topLeft(), cell.bottomRight());
                page.painter.drawLine(cell.topRight(), cell.bottomLeft());
                break;
            case 2:
                // Joins the midpoints of the four sides, leaving a triangle in each corner of the
                // cell.
                page.painter.drawPolygon(QPolygonF{QPointF(c.x(), cell.top()), QPointF(cell.right(), c.y()),
                                                   QPointF(c.x(), cell.bottom()),
                                                   QPointF(cell.left(), c.y())});
                break;
            case 3:
                page.painter.drawEllipse(c, cw * 0.32, ch * 0.32);
                page.painter.drawEllipse(c, cw * 0.14, ch * 0.14);
                break;
            // The cross splits the diamond into four triangles, which with the four at the corners
            // makes eight regions.
            default:
                page.painter.drawLine(QPointF(c.x(), cell.top()), QPointF(c.x(), cell.bottom()));
                page.painter.drawLine(QPointF(cell.left(), c.y()), QPointF(cell.right(), c.y()));
                page.painter.drawPolygon(QPolygonF{QPointF(c.x(), cell.top()), QPointF(cell.right(), c.y()),
                                                   QPointF(c.x(), cell.bottom()),
                                                   QPointF(cell.left(), c.y())});
                break;
            }
        }
    }
}

void Scales(Page& page) {
    // Diameter of a scale. Rows are half of it apart and alternate rows shift by half of it, so
    // the lowest point of an arc meets the joint between two arcs of the row below.
    const double d = page.unit * page.random.Range(190.0, 240.0);
    const QRectF& f = page.frame;
    int row = 0;
    // Rows from the bottom up, so each row's arcs are drawn over the row below.
    for (double y = f.bottom() + d / 2.0; y > f.top() - d; y -= d / 2.0, ++row) {
        for (double x = f.left() - (row % 2 ? d / 2.0 : 0.0); x < f.right() + d; x += d) {
            const QRectF box(x - d / 2.0, y - d / 2.0, d, d);
            QPainterPath arc;
            // Moves to the arc's start first; arcTo alone would add a line from the path's origin.
            // Qt measures angles counterclockwise from three o'clock, so 180 plus a sweep of 180
            // is the lower half.
            arc.arcMoveTo(box, 180.0);
            arc.arcTo(box, 180.0, 180.0);
            page.painter.drawPath(arc);
            QPainterPath inner;
            // Trimming 0.22 from each side leaves a concentric circle of 0.56 d, whose lower half
            // is closed by a straight line on top.
            const QRectF small = box.adjusted(d * 0.22, d * 0.22, -d * 0.22, -d * 0.22);
            inner.arcMoveTo(small, 180.0);
            inner.arcTo(small, 180.0, 180.0);
            inner.closeSubpath();
            page.painter.drawPath(inner);
        }
    }
}

void FlowerOfLife(Page& page) {
    const QPointF c = page.frame.center();
    const double big = page.frame.width() * 0.47;
    const int rings = page.random.Between(3, 4);
    // With 3 rings and a big radius of 350, r is 100, which leaves half a step between the
    // outermost centres and the enclosing circle.
    const double r = big / (rings + 0.5);
    page.painter.save();
    QPainterPath clip;
    clip.addEllipse(c, big, big);
    // Intersecting keeps the frame's clip in force as well; replacing it would let circles escape
    // the frame.
    page.painter.setClipPath(clip, Qt::IntersectClip);
    for (int q = -rings - 1; q <= rings + 1; ++q) {
        for (int s = -rings - 1; s <= rings + 1; ++s) {
            // Steps q and s run along two axes 60 degrees apart, so neighbouring centres are
            // exactly r apart and each circle passes through the centres next to it.
            const QPointF p = c + QPointF(r * (q + s * 0.5), r * s * std::sqrt(3.0) / 2.0);
            // The limit equals (rings + 0.1) * r, so centres exactly rings steps away are kept
            // despite rounding, and the next ones out are dropped.
            if (std::hypot(p.x() - c.x(), p.y() - c.y()) <= big - r * 0.4) {
                page.painter.drawEllipse(p, r, r);
            }
        }
    }
    // The circular clip must be gone before the border circles are drawn, or it would cut away the
    // outer half of the first and all of the second.
    page.painter.restore();
    page.painter.drawEllipse(c, big, big);
    page.painter.drawEllipse(c, big * 1.035, big * 1.035);
    // Corners outside the circle: a star in each.
    for (const QPointF& corner :
         {page.frame.topLeft(), page.frame.topRight(), page.frame.bottomLeft(), page.frame.bottomRight()}) {
        const QPointF towards = (c - corner) * 0.1;
        page.painter.drawPolygon(Star(corner + towards, r * 0.5, r * 0.22, 5, -kPi / 2.0));
    }
}

void Waves(Page& page) {
    const QRectF& f = page.frame;
    const double spacing = page.unit * page.random.Range(150.0, 190.0);
    const double wavelength = page.unit * page.random.Range(380.0, 520.0);
    // Even a crest facing a trough uses only 0.7 of the spacing, so neighbouring waves cannot
    // cross.
    const double amplitude = spacing * 0.35;
    const double phaseStep = page.random.Range(0.6, 1.2);
    int row = 0;
    for (double y = f.top() + spacing * 0.6; y < f.bottom(); y += spacing, ++row) {
        const double phase = row * phaseStep;
        // Starts left of the frame, and the loop runs on past its right side, so the clip and not
        // the line's own end decides where the wave stops.
        QPainterPath wave(QPointF(f.left() - 10.0, y + amplitude * std::sin(phase)));
        for (double x = f.left(); x <= f.right() + 10.0; x += 8.0 * page.unit) {
            wave.lineTo(x, y + amplitude * std::sin(phase + 2.0 * kPi * (x - f.left()) / wavelength));
        }
        page.painter.drawPath(wave);
        // Bubbles riding between this wave and the next.
        for (double x = f.left() + page.random.Range(40.0, 160.0) * page.unit;
             x < f.right() - 60.0 * page.unit; x += page.random.Range(220.0, 380.0) * page.unit) {
            const double r = spacing * page.random.Range(0.12, 0.2);
            // Midway between this wave and the next at the same x: half the spacing down plus the
            // mean of both offsets. Adding phaseStep gives the phase the next row will use, so
            // both formulas must change together.
            const double centreY =
                y + spacing * 0.5 +
                amplitude * 0.5 *
                    (std::sin(phase + 2.0 * kPi * (x - f.left()) / wavelength) +
                     std::sin(phase + phaseStep + 2.0 * kPi * (x - f.left()) / wavelength));
            // Leaves out bubbles that would come closer than 6 units to the bottom of the frame.
            if (centreY + r < f.bottom() - 6.0 * page.unit) {
                page.painter.drawEllipse(QPointF(x, centreY), r, r);
            }
        }
    }
}

void Stars(Page& page) {
    const int cells = page.random.Between(4, 5);
    const QRectF& f = page.frame;
    const double cw = f.width() / cells;
    const int points = page.random.Between(5, 6);
    for (int i = 0; i < cells; ++i) {
        for (int j = 0; j < cells; ++j) {
            // The cell width serves for the height too, which relies on the square frame Generate
            // makes.
            const QPointF c(f.left() + (i + 0.5) * cw, f.top() + (j + 0.5) * cw);
            // A radius of 0.46 leaves 0.08 of a cell between neighbouring circles.
            const double r = cw * 0.46;
            page.painter.drawEllipse(c, r, r);
            page.painter.drawPolygon(Star(c, r, r * 0.45, points, -kPi / 2.0));
            page.painter.drawEllipse(c, r * 0.18, r * 0.18);
        }
    }
    // Only inner grid corners get a small star, in the gap between four circles: 4 cells a side
    // give 9 stars.
    for (int i = 1; i < cells; ++i) {
        for (int j = 1; j < cells; ++j) {
            const QPointF c(f.left() + i * cw, f.top() + j * cw);
            page.painter.drawPolygon(Star(c, cw * 0.16, cw * 0.07, 4, 0.0));
        }
    }
}

void Truchet(Page& page) {
    const int cells = page.random.Between(7, 9);
    const QRectF& f = page.frame;
    const double cw = f.width() / cells;
    for (int i = 0; i < cells; ++i) {
        for (int j = 0; j < cells; ++j) {
            const QRectF cell(f.left() + i * cw, f.top() + j * cw, cw, cw);
            const bool flip = page.random.Unit() < 0.5;
            // Two quarter circles joining the midpoints of neighbouring sides; across cells
            // they join into long closed bands.
            page.painter.save();
            // Reduces two full circles to quarter arcs. Both orientations meet every side of the
            // cell at its midpoint, so neighbours join whatever their flip. The restore is needed
            // per cell, because clips intersected from cell to cell would leave nothing to draw
            // on.
            page.painter.setClipRect(cell, Qt::IntersectClip);
            page.painter.drawEllipse(flip ? cell.topLeft() : cell.topRight(), cw / 2.0, cw / 2.0);
            page.painter.drawEllipse(flip ? cell.bottomRight() : cell.bottomLeft(), cw / 2.0, cw / 2.0);
            page.painter.restore();
        }
    }
}

void Bubbles(Page& page) {
    const QRectF& f = page.frame;
    struct Bubble {
        QPointF centre;
        double radius;
    };
    std::vector<Bubble> placed;
    // Random placement that drops a candidate when it collides. The attempt limit ends the search
    // on a crowded page, so there may be fewer than 70 bubbles.
    for (int attempt = 0; attempt < 4000 && placed.size() < 70; ++attempt) {
        // The first 12 draw from 50 to 230 units; later ones are scaled to 30 to 138 to fit the
        // gaps between them.
        const double r = page.unit * page.random.Range(50.0, 230.0) * (placed.size() < 12 ? 1.0 : 0.6);
        // Insetting the range by r keeps the whole circle inside the frame.
        const QPointF c(page.random.Range(f.left() + r, f.right() - r),
                        page.random.Range(f.top() + r, f.bottom() - r));
        bool free = true;
        for (const Bubble& other : placed) {
            // Centres must be further apart than both radii plus 14 units, which keeps a gap
            // between the lines and rules out one bubble within another.
            free = free && std::hypot(c.x() - other.centre.x(), c.y() - other.centre.y()) >
                               r + other.radius + 14.0 * page.unit;
        }
        if (free) {
            placed.push_back({c, r});
        }
    }
    for (const Bubble& bubble : placed) {
        page.painter.drawEllipse(bubble.centre, bubble.radius, bubble.radius);
        if (bubble.radius > 80.0 * page.unit) {
            page.painter.drawEllipse(bubble.centre, bubble.radius * 0.6, bubble.radius * 0.6);
        }
        if (bubble.radius > 150.0 * page.unit) {
            page.painter.drawEllipse(bubble.centre, bubble.radius * 0.25, bubble.radius * 0.25);
        }
    }
}

void Hearts(Page& page) {
    const int cells = page.random.Between(4, 5);
    const QRectF& f = page.frame;
    const double cw = f.width() / cells;
    for (int i = 0; i < cells; ++i) {
        for (int j = 0; j < cells; ++j) {
            const QPointF c(f.left() + (i + 0.5) * cw, f.top() + (j + 0.5) * cw + cw * 0.05);
            // The outer heart is 0.9 of a cell at its widest, leaving a tenth of a cell to its
            // neighbour.
            page.painter.drawPath(Heart(c, cw * 0.9));
            page.painter.drawPath(Heart(c + QPointF(0, -cw * 0.03), cw * 0.5));
        }
    }
    // Runs over the outer grid corners as well, where the frame's clip leaves only part of the
    // circle.
    for (int i = 0; i <= cells; ++i) {
        for (int j = 0; j <= cells; ++j) {
            const QPointF c(f.left() + i * cw, f.top() + j * cw);
            page.painter.drawEllipse(c, cw * 0.08, cw * 0.08);
        }
    }
}

void TurningSquares(Page& page) {
    const QPointF c = page.frame.center();
    double half = page.frame.width() / 2.0;
    // The sign picks the direction. The turn must not be zero, since the squares would then stop
    // shrinking and the loop below would not end.
    const double turn = page.random.Range(0.12, 0.2) * (page.random.Unit() < 0.5 ? 1.0 : -1.0);
    double angle = 0.0;
    // Each square is inscribed in the previous one, turned a little further.
    while (half > 170.0 * page.unit) {
        // half is half a side, so the corners lie sqrt(2) times as far out, at 45 degrees plus the
        // turn so far.
        page.painter.drawPolygon(RegularPolygon(c, half * std::sqrt(2.0), 4, kPi / 4.0 + angle));
        const double t = std::abs(std::tan(turn));
        // Equals half / (cos + sin) of the turn, the size at which the corners touch the previous
        // square's sides. A turn of 0.15 gives a factor of 0.879, so 900 becomes 791. The absolute
        // value above makes both directions shrink alike.
        half = half * std::sqrt(1.0 + t * t) / (1.0 + t);
        angle += turn;
    }
}

// Built on first use and then only read; C++ makes that initialisation thread-safe. A new pattern
// needs an entry here to be found by Generate and listed by Kinds.
const std::map<QString, std::function<void(Page&)>>& Painters() {
    static const std::map<QString, std::function<void(Page&)>> painters{
        {QStringLiteral("honeycomb"), Honeycomb}, {QStringLiteral("quilt"), Quilt},
        {QStringLiteral("scales"), Scales},       {QStringLiteral("flower_of_life"), FlowerOfLife},
        {QStringLiteral("waves"), Waves},         {QStringLiteral("stars"), Stars},
        {QStringLiteral("truchet"), Truchet},     {QStringLiteral("bubbles"), Bubbles},
        {QStringLiteral("hearts"), Hearts},       {QStringLiteral("turning_squares"), TurningSquares},
    };
    return painters;
}

} // namespace

// The map is ordered by key, so names come out sorted, with bubbles first, and not in the order
// they were entered.
QStringList PatternGenerator::Kinds() {
    QStringList kinds;
    for (const auto& [name, painter] : Painters()) {
        kinds << name;
    }
    return kinds;
}

std::optional<QImage> PatternGenerator::Generate(const QString& kind, uint64_t seed, int size) {
    // The name must match exactly, case included; an unknown one returns before any image is
    // allocated.
    const auto it = Painters().find(kind);
    if (it == Painters().end()) {
        return std::nullopt;
    }
    SeededRandom random(seed * 104729u + 3u);
    QImage image = LineArtRaster::BlankPage(size);
    QPainter painter(&image);
    const double unit = size / 2048.0;
    const QPen pen = LineArtRaster::StartDrawing(painter, kLineWidth * unit);
    // At size 2048 the margin is about 92 pixels and the frame about 1864 on both sides.
    const double margin = size * 0.045;
    const QRectF frame(margin, margin, size - 2.0 * margin, size - 2.0 * margin);
    Page page{painter, random, frame, unit};
    const double corner = 24.0 * unit;
    QPainterPath framePath;
    framePath.addRoundedRect(frame, corner, corner);
    // The clip is lifted again before the frame is stroked, because it would cut off the outer
    // half of the line, 5 of its 10 units.
    painter.save();
    painter.setClipPath(framePath);
    it->second(page);
    painter.restore();
    // The frame closes every line that the clip cut off.
    QPen framePen = pen;
    framePen.setWidthF(10.0 * unit);
    // Must follow the restore, which also brings back the pen that was set before the save.
    painter.setPen(framePen);
    painter.drawPath(framePath);
    painter.end();
    return image;
}
