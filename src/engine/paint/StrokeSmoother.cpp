#include "engine/paint/StrokeSmoother.h"

#include <algorithm>
#include <cmath>

namespace tintora {

namespace {
// Bounded work per segment whatever the spacing.
constexpr int MaxPiecesPerSegment = 512;
// Points closer than this (world units) are one point: a finger resting adds no segment.
constexpr float SamePoint = 1e-6f;
} // namespace

void StrokeSmoother::Begin(Vec2 first, float straightBelow, float maxPiece) {
    points = {first};
    count = 1;
    straight = straightBelow;
    piece = maxPiece > 0.f ? maxPiece : 1.f;
}

void StrokeSmoother::Add(Vec2 point, std::vector<Vec2>& path) {
    if (points.empty() || (point - points.back()).SqrMagnitude() <= SamePoint * SamePoint)
        return;
    points.push_back(point);
    ++count;
    if (points.size() > 4)
        points.erase(points.begin());
    if (count < 3)
        return;
    const std::size_t n = points.size();
    const Vec2 p1 = points[n - 3], p2 = points[n - 2], p3 = points[n - 1];
    const Vec2 p0 = count == 3 ? Extrapolate(p1, p2, p3) : points[n - 4];
    Segment(p0, p1, p2, p3, path);
}

void StrokeSmoother::Finish(std::vector<Vec2>& path) {
    const std::size_t n = points.size();
    if (count >= 2 && n >= 2) {
        const Vec2 p1 = points[n - 2], p2 = points[n - 1];
        if (count == 2)
            path.push_back(p2); // two points say nothing of a curve
        else
            Segment(points[n - 3], p1, p2, Extrapolate(p2, p1, points[n - 3]), path);
    }
    points.clear();
    count = 0;
}

Vec2 StrokeSmoother::Extrapolate(Vec2 end, Vec2 next, Vec2 nextButOne) {
    // The quadratic through the three points, one step beyond `end`: exact for a parabola
    // and within a fraction of a pixel of an arc, where a mirrored point flattens the end.
    const Vec2 quadratic = end * 3.f - next * 3.f + nextButOne;
    const Vec2 mirrored = end * 2.f - next;
    // A hairpin (the third point doubling back) would throw the quadratic far out.
    const float step = (next - end).Magnitude();
    return (quadratic - end).Magnitude() <= 2.f * step ? quadratic : mirrored;
}

Vec2 StrokeSmoother::Centripetal(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float s) {
    auto knot = [](Vec2 a, Vec2 b) { return std::max(std::sqrt((b - a).Magnitude()), 1e-4f); };
    const float t0 = 0.f, t1 = t0 + knot(p0, p1), t2 = t1 + knot(p1, p2), t3 = t2 + knot(p2, p3);
    const float t = t1 + (t2 - t1) * s;
    auto lerp = [t](Vec2 a, Vec2 b, float ta, float tb) { return (a * (tb - t) + b * (t - ta)) / (tb - ta); };
    const Vec2 a1 = lerp(p0, p1, t0, t1), a2 = lerp(p1, p2, t1, t2), a3 = lerp(p2, p3, t2, t3);
    const Vec2 b1 = lerp(a1, a2, t0, t2), b2 = lerp(a2, a3, t1, t3);
    return lerp(b1, b2, t1, t2);
}

void StrokeSmoother::Segment(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, std::vector<Vec2>& path) const {
    const float length = (p2 - p1).Magnitude();
    if (length <= straight) {
        path.push_back(p2);
        return;
    }
    const int pieces = std::clamp(static_cast<int>(std::ceil(length / piece)), 1, MaxPiecesPerSegment);
    for (int i = 1; i < pieces; ++i)
        path.push_back(Centripetal(p0, p1, p2, p3, static_cast<float>(i) / static_cast<float>(pieces)));
    path.push_back(p2);
}

} // namespace tintora
