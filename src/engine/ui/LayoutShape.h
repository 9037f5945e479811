#pragma once
// LayoutShape: the arrangement a screen takes for the space it has, read from that space's
// size in layout units. The canvas keeps the 1080 x 1920 reference whole and extends the
// longer side, so the units alone tell the window's shape: a phone is about 1080 units wide,
// a portrait tablet up to about the reference height, a landscape window wider still.
// Behaviour is the same in every form; a screen only arranges its parts differently.
// A plain value type.

#include "engine/core/Math.h"

class QWidget;

namespace tintora {

enum class FormFactor { Phone, Tablet, Landscape };

struct LayoutShape {
    // Widest phone (about 2:3) and narrowest landscape (5:4), as width over height in units.
    static constexpr float TabletFromAspect = 0.68f;
    static constexpr float LandscapeFromAspect = 1.25f;

    FormFactor form = FormFactor::Phone;
    Vec2 units{1080.f, 1920.f};

    static LayoutShape ForUnits(Vec2 units);
    // The shape of `widget`'s own space (its size in layout units).
    static LayoutShape Of(const QWidget* widget);

    bool IsLandscape() const { return form == FormFactor::Landscape; }

    // How many columns of cells at least `minCell` wide fit `width` units with `spacing`
    // between cells and `padding` at both edges: at least 1, at most `maxColumns`.
    static int Columns(float width, float minCell, float spacing, float padding, int maxColumns);

    bool operator==(const LayoutShape&) const = default;
};

const char* FormFactorName(FormFactor form);

} // namespace tintora
