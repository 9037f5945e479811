#pragma once
// PaletteName: a palette's name as the user reads it. The app's own palettes (the recent
// colours and every palette of the palette asset) show the translation of "PaletteName_"
// + their stored name without spaces and ampersands ("Skin & Hair" -> "PaletteName_SkinHair"),
// following the language; the user's own palettes show the name they were given. The
// stored name itself never changes. Main thread only.

#include "base/ColorPack.h"

#include <string>

namespace tintora {

class TextLabel;

class PaletteName {
public:
    // The term of `pack`'s shown name; empty for a palette the user named.
    static std::string Term(const ColorPack& pack);
    // Shows `pack`'s name on `label` (nothing for no pack); the stored name while the table has no
    // translation of its term.
    static void Show(TextLabel& label, const ColorPack* pack);
    // The name a palette saved from the recent colours starts with, in the current language.
    static std::string NewPaletteName(const std::string& packId);
};

} // namespace tintora
