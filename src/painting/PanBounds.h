#pragma once
// PanBounds: how far the picture must move on screen so that enough of it stays in view.
// Enough is a quarter of the smaller of the two areas — the picture's and the view's — in
// common: a picture smaller than the view keeps at least a quarter of itself on screen, a
// picture larger than the view covers at least a quarter of it. When the picture shows less,
// it moves straight towards the view's centre, just far enough (the common area only grows
// along that line, both shapes being symmetric about their centres); when even centred it
// shows less (a long thin picture across a thin view), it is centred.
//
// The picture is any convex quadrilateral on screen (turned and scaled as shown), the view
// an axis-aligned screen rectangle; both in pixels. Pure functions.

#include "engine/core/Math.h"

#include <array>

namespace tintora {

struct PanBounds {
    using Quad = std::array<Vec2, 4>;

    static constexpr float MinShare = 0.25f;

    // The movement of the picture that brings it back in bounds; zero when it is.
    static Vec2 Correction(const Quad& picture, const Rect& view);
    // Area of the picture inside the view, in square pixels.
    static float VisibleArea(const Quad& picture, const Rect& view);
    static float Area(const Quad& picture);
};

} // namespace tintora
