#pragma once
// RegionMap: the per-pixel region ids of an outline raster, made from the segment builder's
// last build. Row-major, bottom row first (index = y * width + x); 0 = line art, k >= 1 =
// region k (segment k - 1). Feather passes then grow every region by one pixel per pass into
// the line pixels next to it, ties going to the left, right, below, then above neighbour;
// a pixel reached in a pass does not spread further in that same pass.
//
// Only plain buffers: the masker owns one and reads ids and mask images from it. Buffers
// are reused from one build to the next when the size stays. Main thread only.

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace tintora {

class RegionMap {
public:
    // Rebuilds from SegmentBuilder's last result on a width x height raster.
    void Build(int width, int height, int feather);
    void Clear();

    bool IsEmpty() const { return ids.empty(); }
    int Width() const { return width; }
    int Height() const { return height; }
    int RegionCount() const { return static_cast<int>(bounds.size()) - 1; }
    // Region id at a pixel; 0 outside the map.
    int GetSegment(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return 0;
        return ids[static_cast<std::size_t>(y) * width + x];
    }
    const std::vector<std::int32_t>& Ids() const { return ids; }
    // A pixel box that holds every pixel of region `id` (its runs' box grown by the feather
    // width, within the map); empty when unknown.
    RectInt RegionBounds(int id) const;

    // Writes one byte per pixel into `alpha` (width x height, rows bottom first): 255 where
    // the pixel belongs to region `id`, 0 elsewhere. When `alphaIsClear` the buffer is known
    // to be all zeros and only the region's box is written.
    void FillMask(int id, std::uint8_t* alpha, bool alphaIsClear) const;

private:
    struct Pixel {
        int x;
        int y;
    };
    void GrowPixels(std::size_t first, std::size_t end);
    std::size_t SettlePixels(std::size_t first, std::size_t end, std::size_t kept);

    int width = 0;
    int height = 0;
    std::vector<std::int32_t> ids;
    std::vector<RectInt> bounds; // per id; [0] unused
    std::vector<std::int32_t> lineRegion; // scratch: region id of each run of the build
    std::vector<Pixel> linePixels;        // pixels still 0 (line art), scan order
    std::vector<std::size_t> rowBegin;    // scratch: first line pixel of each row
};

} // namespace tintora
