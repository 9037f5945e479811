#pragma once
// Small outline rasters for the painting tests, drawn as text. Rows are listed BOTTOM ROW
// FIRST (row 0 is the first string), the raster's own order, so a test's y values read
// straight off the picture. '#' is line art (alpha 255), '.' is open (alpha 0).

#include "engine/gfx/Texture2D.h"

#include <string>
#include <vector>

namespace tintora::testing {

inline Ref<Texture2D> OutlineRaster(const std::vector<std::string>& rowsBottomFirst) {
    const int h = static_cast<int>(rowsBottomFirst.size());
    const int w = h ? static_cast<int>(rowsBottomFirst[0].size()) : 0;
    auto tex = Texture2D::Create(w, h, TextureFormat::Alpha8);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            tex->Data()[y * w + x] = rowsBottomFirst[y][x] == '#' ? 255 : 0;
    }
    tex->Apply();
    return tex;
}

// Rows of a `w` x `h` raster, open but for a vertical line over columns [x0, x1): two
// regions side by side.
inline std::vector<std::string> SplitByLine(int w, int h, int x0, int x1) {
    std::vector<std::string> rows(static_cast<std::size_t>(h), std::string(static_cast<std::size_t>(w), '.'));
    for (auto& row : rows)
        for (int x = x0; x < x1; ++x)
            row[static_cast<std::size_t>(x)] = '#';
    return rows;
}

} // namespace tintora::testing
