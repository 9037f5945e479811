#pragma once

#include "engine/gfx/Color.h"

#include <string>
#include <vector>

// One row of the palette sheet: the list the palette goes in ("colorPacks", "gradientPacks"
// or "texturePacks"), its id (empty: its name), its name, and its swatch colours one a line.
// Swatch textures are asset references and have no column.
struct PaletteRow {
    std::string list;
    std::string packId;
    std::string name;
    std::vector<tintora::Color> colors;

    template <class V> void Fields(V& v) {
        v("list", list);
        v("packId", packId);
        v("name", name);
        v("colors", colors);
    }
};
