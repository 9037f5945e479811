/*
 * Holds the one shared theme and turns sizes in layout units into Qt pixel fonts.
 */
#include "engine/ui/Theme.h"

#include <QStringList>
#include <algorithm>

namespace tintora {

const Theme& Theme::Default() {
    static const Theme theme;
    return theme;
}

QFont Theme::Font(float sizeUnits, float pixelsPerUnit, QFont::Weight weight) const {
    QFont font;
    font.setFamilies(QStringList{fontFamily, fallbackFamily});
    // Rounds to the nearest pixel, so 44 units at 0.33 give 15 (14.52 + 0.5, truncated); Qt needs
    // a size above zero.
    font.setPixelSize(std::max(1, static_cast<int>(sizeUnits * pixelsPerUnit + 0.5f)));
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace tintora
