/*
 * Turns a colour into translatable words by testing its HSL lightness, then saturation, then hue,
 * and later fills the name into the tone's phrase.
 */
#include "colour/ColourName.h"

#include "engine/ui/Localization.h"
#include "engine/ui/QtColor.h"

namespace tintora {

ColourName ColourName::Of(const Color& colour, bool pattern) {
    if (pattern)
        return {"Colour_Pattern", {}};
    float h = 0.f, s = 0.f, l = 0.f;
    ToQColor(colour).getHslF(&h, &s, &l);
    const std::string tone = l < 0.3f ? "Colour_Dark" : l > 0.72f ? "Colour_Light" : "";
    // Lightness must come first: a nearly black or white colour can still report a strong
    // saturation and hue.
    if (l < 0.1f)
        return {"Colour_Black", {}};
    if (l > 0.94f)
        return {"Colour_White", {}};
    // Qt reports hue -1 for a colour without one.
    if (s < 0.15f || h < 0.f)
        return {"Colour_Grey", tone};
    const float deg = h * 360.f;
    if (deg < 15.f || deg >= 345.f)
        return {"Colour_Red", tone};
    // A 30 degree hue at lightness 0.35 is too light for the dark tone but already counts as
    // brown.
    if (deg < 40.f)
        return l < 0.4f ? ColourName{"Colour_Brown", {}} : ColourName{"Colour_Orange", tone};
    if (deg < 65.f)
        return l < 0.3f ? ColourName{"Colour_Brown", {}} : ColourName{"Colour_Yellow", tone};
    if (deg < 160.f)
        return {"Colour_Green", tone};
    if (deg < 195.f)
        return {"Colour_Teal", tone};
    if (deg < 255.f)
        return {"Colour_Blue", tone};
    if (deg < 290.f)
        return {"Colour_Purple", tone};
    return {"Colour_Pink", tone};
}

QString ColourName::Text() const {
    const QString name = QString::fromStdString(Localization::Translate(base));
    return tone.empty() ? name : QString::fromStdString(Localization::Translate(tone)).arg(name);
}

} // namespace tintora
