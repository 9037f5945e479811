#pragma once
// A region map's ids as text, bottom row first like the test rasters: '0' line, '1'.. regions.

#include "painting/RegionMap.h"

#include <string>
#include <vector>

namespace tintora::testing {

inline std::vector<std::string> IdRows(const RegionMap& map) {
    std::vector<std::string> rows(map.Height(), std::string(map.Width(), '?'));
    for (int y = 0; y < map.Height(); ++y) {
        for (int x = 0; x < map.Width(); ++x)
            rows[y][x] = static_cast<char>('0' + map.GetSegment(x, y));
    }
    return rows;
}

} // namespace tintora::testing
