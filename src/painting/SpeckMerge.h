#pragma once
// SpeckMerge: regions too small to reach with a tap (slivers in the corners of lines) join a
// neighbour, so that filling around them leaves no white speck. A region of fewer than
// `minPixels` open pixels joins the region owning the most open pixels within the line's
// width around it: the line width is measured as the smallest ring around the speck's box
// that meets another region, and pixels are counted in the box grown by twice that ring (ties go
// to the lower id). A speck with no other region within MaxReach pixels stays. Specks are
// taken in id order. Plain buffers; main thread only.

#include "painting/RegionBox.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace tintora {

class SpeckMerge {
public:
    static constexpr int MaxReach = 32;

    // `ids` width x height, 0 on lines; `boxes[k]` region k's box and open-pixel count. A
    // merged region's pixels take the id it joins and its box becomes empty. Returns the
    // number of regions merged.
    int Apply(std::int32_t* ids, int width, int height, std::vector<RegionBox>& boxes, int minPixels);

private:
    // The smallest ring distance around `box` holding a pixel of another region; 0 for none.
    int RingToNeighbour(const std::int32_t* ids, int width, int height, const RegionBox& box,
                        std::int32_t self) const;

    std::vector<std::pair<std::int32_t, int>> tally;
};

} // namespace tintora
