#pragma once

#include "IconScene.h"

#include <QString>
#include <optional>

// Drawings of the wet-paint instruments: round brush, wide flat brush, watercolour mop, airbrush,
// spray can, paint bucket and splatter jar, upright in the 256 x 512 design space. Pure; any thread.
class PaintToolIcons {
public:
    // The drawing for `typeName`, or nothing when this family does not draw that type.
    static std::optional<IconScene> Build(const QString& typeName);

private:
    static IconScene RoundBrush();
    static IconScene FlatBrush();
    static IconScene Watercolor();
    static IconScene Airbrush();
    static IconScene Spray();
    static IconScene Bucket();
    static IconScene Splatter();
};
