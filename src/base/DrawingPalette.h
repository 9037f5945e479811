#pragma once
// An imported palette document (authoring only; no screen reads it): the palettes of the
// three kinds as a spreadsheet or palette tool exported them.

#include "base/DrawingPaletteColor.h"
#include "base/DrawingPaletteGradient.h"
#include "base/DrawingPalettePattern.h"

#include <string>
#include <vector>

namespace tintora {

struct DrawingPalette {
    std::string debug_info_1;
    std::string debug_info_2;
    std::vector<DrawingPaletteColor> drawing_palette_color;
    std::vector<DrawingPalettePattern> drawing_palette_pattern;
    std::vector<DrawingPaletteGradient> drawing_palette_gradient;

    template <class V> void Fields(V& v) {
        v("debug_info_1", debug_info_1);
        v("debug_info_2", debug_info_2);
        v("drawing_palette_color", drawing_palette_color);
        v("drawing_palette_pattern", drawing_palette_pattern);
        v("drawing_palette_gradient", drawing_palette_gradient);
    }
};

} // namespace tintora
