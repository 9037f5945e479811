#pragma once
// RegionBox: a region's pixel box (min inclusive, max exclusive) and pixel count, as the
// region build grows and merges regions. An empty box (count 0) is a region that has gone.

#include <algorithm>

namespace tintora {

struct RegionBox {
    int minX = 0;
    int minY = 0;
    int maxX = 0;
    int maxY = 0;
    int count = 0;

    void Add(int x, int y) {
        if (count++ == 0) {
            minX = x, minY = y, maxX = x + 1, maxY = y + 1;
            return;
        }
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x + 1);
        maxY = std::max(maxY, y + 1);
    }
    void Merge(const RegionBox& o) {
        if (o.count == 0)
            return;
        if (count == 0) {
            *this = o;
            return;
        }
        minX = std::min(minX, o.minX);
        minY = std::min(minY, o.minY);
        maxX = std::max(maxX, o.maxX);
        maxY = std::max(maxY, o.maxY);
        count += o.count;
    }
};

} // namespace tintora
