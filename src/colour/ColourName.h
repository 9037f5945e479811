#pragma once
// ColourName: the words a screen reader says for a swatch, as terms of the term table: a
// basic colour name ("Colour_Blue"), with a tone ("Colour_Light": "%1, light") for the
// paler and darker ones, or "Colour_Pattern" for a textured swatch. Coarse on purpose, the
// way people name colours: a dozen names by hue, greys by lightness, dark orange as brown.

#include "engine/gfx/Color.h"

#include <QString>
#include <string>

namespace tintora {

struct ColourName {
    std::string base; // a colour's term
    std::string tone; // empty, "Colour_Light" or "Colour_Dark"

    static ColourName Of(const Color& colour, bool pattern = false);
    // The name in the current language.
    QString Text() const;
};

} // namespace tintora
