#pragma once
// StrokeSmoother: turns the input points of one stroke into a dense path along a centripetal
// Catmull-Rom curve through them, so that a quick stroke of a few far-apart events is drawn
// as the curve the finger made, not as a polygon of its events.
//
// The segment between two input points needs the point after them, so each Add draws the
// segment that ended at the previous point, and Finish draws the last one: the stroke lags
// the finger by one event and still ends exactly at its last point. The ends of the curve
// continue it with a point extrapolated from the first (last) three input points, which
// keeps an arc of an end segment on its circle as well as an inner one; a straight line
// stays straight. A segment no longer than `straightBelow` is passed on as its end point
// alone (a slow, dense stroke is drawn exactly as its events), longer ones as points at
// most `maxPiece` apart.

#include "engine/core/Math.h"

#include <vector>

namespace tintora {

class StrokeSmoother {
public:
    // Forgets the previous stroke; `first` is where the new one lands (drawn by the caller).
    void Begin(Vec2 first, float straightBelow, float maxPiece);
    // A new input point; appends the path of the segment that ended at the previous point.
    void Add(Vec2 point, std::vector<Vec2>& path);
    // The stroke is over: appends the path of its last segment (ending at its last point).
    void Finish(std::vector<Vec2>& path);

    // The point at parameter s (0..1) of the centripetal Catmull-Rom segment from p1 to p2.
    static Vec2 Centripetal(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float s);
    // A point before `end` that continues the curve through end, next, nextButOne.
    static Vec2 Extrapolate(Vec2 end, Vec2 next, Vec2 nextButOne);

private:
    void Segment(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, std::vector<Vec2>& path) const;

    // The last input points, oldest first (at most four).
    std::vector<Vec2> points;
    // Input points so far.
    int count = 0;
    float straight = 0.f;
    float piece = 1.f;
};

} // namespace tintora
