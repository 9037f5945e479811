#pragma once

#include "IconScene.h"

#include <QString>
#include <optional>

// Drawings of the dry and pen-like instruments: pencil, pastel, marker, technical pen, ball pen,
// blending stump (smudge) and eraser, upright in the 256 x 512 design space. Pure; any thread.
class DrawingToolIcons {
public:
    // The drawing for `typeName`, or nothing when this family does not draw that type.
    static std::optional<IconScene> Build(const QString& typeName);

private:
    static IconScene Pencil();
    static IconScene Pastel();
    static IconScene Marker();
    static IconScene TechPen();
    static IconScene BallPen();
    static IconScene Smudge();
    static IconScene Eraser();
};
