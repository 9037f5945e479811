/*
 * Works out how far to shift a picture so that enough of it shows in the view. Correction sets the
 * area needed, measures what shows with VisibleArea, which clips the quad by the view's four edges
 * in turn, and if that is too little searches along the line to the view's centre for the shortest
 * shift that is enough. Nothing is stored between calls.
 */
#include "painting/PanBounds.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tintora {

namespace {

using Polygon = std::vector<Vec2>;

// Shoelace formula: a 2 x 2 square sums to 8 and gives 4. The absolute value makes the winding of
// the corners irrelevant.
float PolygonArea(const Polygon& p) {
    float twice = 0.f;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) * 0.5f;
}

// Keeps the part of `p` on the inner side of one edge of the view (Sutherland-Hodgman):
// `inside` says whether a point is in, `cross` where a segment crosses the edge.
template <class In, class Cross> Polygon ClipEdge(const Polygon& p, In inside, Cross cross) {
    Polygon out;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % p.size()];
        const bool ia = inside(a), ib = inside(b);
        if (ia)
            out.push_back(a);
        if (ia != ib)
            out.push_back(cross(a, b));
    }
    return out;
}

// Called only for a segment whose ends lie on opposite sides of x, so b.x - a.x cannot be zero;
// AtY relies on the same for y.
Vec2 AtX(Vec2 a, Vec2 b, float x) {
    const float t = (x - a.x) / (b.x - a.x);
    return {x, a.y + (b.y - a.y) * t};
}

Vec2 AtY(Vec2 a, Vec2 b, float y) {
    const float t = (y - a.y) / (b.y - a.y);
    return {a.x + (b.x - a.x) * t, y};
}

PanBounds::Quad Moved(const PanBounds::Quad& q, Vec2 by) {
    PanBounds::Quad m = q;
    for (Vec2& p : m)
        p += by;
    return m;
}

constexpr int SearchSteps = 30;

} // namespace

float PanBounds::Area(const Quad& picture) {
    return PolygonArea(Polygon(picture.begin(), picture.end()));
}

float PanBounds::VisibleArea(const Quad& picture, const Rect& view) {
    Polygon p(picture.begin(), picture.end());
    const float x0 = view.x, x1 = view.xMax(), y0 = view.y, y1 = view.yMax();
    p = ClipEdge(
        p, [&](Vec2 v) { return v.x >= x0; }, [&](Vec2 a, Vec2 b) { return AtX(a, b, x0); });
    p = ClipEdge(
        p, [&](Vec2 v) { return v.x <= x1; }, [&](Vec2 a, Vec2 b) { return AtX(a, b, x1); });
    p = ClipEdge(
        p, [&](Vec2 v) { return v.y >= y0; }, [&](Vec2 a, Vec2 b) { return AtY(a, b, y0); });
    p = ClipEdge(
        p, [&](Vec2 v) { return v.y <= y1; }, [&](Vec2 a, Vec2 b) { return AtY(a, b, y1); });
    return p.size() < 3 ? 0.f : PolygonArea(p);
}

Vec2 PanBounds::Correction(const Quad& picture, const Rect& view) {
    // The share is taken of the smaller area because a picture zoomed beyond the view can never
    // show more than the view holds.
    const float need = MinShare * std::min(Area(picture), view.width * view.height);
    if (need <= 0.f || VisibleArea(picture, view) >= need)
        return {};
    const Vec2 centre = (picture[0] + picture[1] + picture[2] + picture[3]) * 0.25f;
    const Vec2 toCentre = view.center() - centre;
    // Even centred, the picture may show too little, for instance when it is long and thin; the
    // search needs an end that passes, so the full move is returned instead.
    if (VisibleArea(Moved(picture, toCentre), view) < need)
        return toCentre;
    // The smallest share of the way to the centre that shows enough: `far` never does,
    // `near` always does.
    float far = 0.f, near = 1.f;
    for (int i = 0; i < SearchSteps; ++i) {
        const float mid = (far + near) * 0.5f;
        if (VisibleArea(Moved(picture, toCentre * mid), view) >= need)
            near = mid;
        else
            far = mid;
    }
    // Returning `near`, not the midpoint, gives a shift that was tested and found to show enough.
    return toCentre * near;
}

} // namespace tintora
