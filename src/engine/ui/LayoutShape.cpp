/*
 * Sorts a space into a form by its width over its height and works out how many grid columns fit
 * it. 1080 x 1920 units give 0.5625, a phone; a height of zero or less counts as aspect 0 and so
 * as a phone too.
 */
#include "engine/ui/LayoutShape.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace tintora {

LayoutShape LayoutShape::ForUnits(Vec2 units) {
    LayoutShape shape;
    shape.units = units;
    const float aspect = units.y > 0.f ? units.x / units.y : 0.f;
    if (aspect >= LandscapeFromAspect)
        shape.form = FormFactor::Landscape;
    else if (aspect >= TabletFromAspect)
        shape.form = FormFactor::Tablet;
    return shape;
}

LayoutShape LayoutShape::Of(const QWidget* widget) {
    return ForUnits(RectTransform::SizeInUnits(widget));
}

int LayoutShape::Columns(float width, float minCell, float spacing, float padding, int maxColumns) {
    // The last column has no spacing after it, so one spacing is added before dividing: width
    // 1080, cells 300, spacing 20 and padding 40 give 1020 / 320, so 3 columns.
    const float room = width - 2.f * padding + spacing;
    const int fit = minCell + spacing > 0.f ? static_cast<int>(std::floor(room / (minCell + spacing))) : 1;
    return std::clamp(fit, 1, std::max(1, maxColumns));
}

const char* FormFactorName(FormFactor form) {
    switch (form) {
    case FormFactor::Phone:
        return "phone";
    case FormFactor::Tablet:
        return "tablet";
    case FormFactor::Landscape:
        return "landscape";
    }
    return "phone";
}

} // namespace tintora
