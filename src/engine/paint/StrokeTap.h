#pragma once
// StrokeTap: sees every stroke a PaintableSprite paints at the level of its input — the
// points the pointer took (before spacing, interpolation or any smoothing), where a stroke
// starts painting and how it ends — together with the brush that paints it. A recorder uses
// it to keep what a replay needs. Snap lets the tap move each raw point onto the grid it
// stores, so that feeding the stored points back paints exactly what the user saw rather
// than an approximation. Held strokes dropped before they painted are never reported.
// Main thread only.

#include "engine/core/Math.h"

#include <vector>

namespace tintora {

class DecalBrush;

class StrokeTap {
public:
    virtual ~StrokeTap() = default;
    // A raw input point (world units) of a pointer that is down; returns the point to use.
    virtual Vec2 Snap(Vec2 world) { return world; }
    // The stroke of `fingerId` starts painting with `brush`; `path` holds the points it took
    // so far, the first being where it landed.
    virtual void Started(int fingerId, const std::vector<Vec2>& path, const DecalBrush& brush) = 0;
    // The stroke moved to `world` (one point a frame).
    virtual void Moved(int fingerId, Vec2 world, const DecalBrush& brush) = 0;
    // The stroke ended: `lifted` when its pointer was lifted, false when it was cut off.
    virtual void Ended(int fingerId, bool lifted) = 0;
};

} // namespace tintora
