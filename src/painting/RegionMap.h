#pragma once
// RegionMap: the per-pixel region ids of an outline raster, made from the segment builder's
// last build. Row-major, bottom row first (index = y * width + x); 0 = line art, k >= 1 =
// region k (segment k - 1). Feather passes then grow every region by one pixel per pass into
// the line pixels next to it, ties going to the left, right, below, then above neighbour;
// a pixel reached in a pass does not spread further in that same pass.
//
// With gap closing (GapSettings) the regions are those of the lines grown by the gap's
// half-width (LineThickening), grown back into the open pixels the growth covered
// (RegionGrowBack), with specks joined to a neighbour (SpeckMerge) and the last ids moved
// into the holes they leave, so that ids stay 1..n; the feather passes then run as above.
// Without it, regions are exactly the segments.
//
// Only plain buffers: the masker owns one and reads ids and mask images from it. Buffers
// are reused from one build to the next when the size stays. Main thread only.

#include "engine/core/Math.h"
#include "painting/GapSettings.h"
#include "painting/LineThickening.h"
#include "painting/PixelBits.h"
#include "painting/RegionGrowBack.h"
#include "painting/SpeckMerge.h"

#include <cstdint>
#include <vector>

namespace tintora {

class Texture2D;

class RegionMap {
public:
    // Rebuilds from SegmentBuilder's last result on a width x height raster.
    void Build(int width, int height, int feather);
    // The whole build from an outline raster: segments at `threshold` (SegmentBuilder's last
    // build is then that of the thickened lines when gaps are closed), gap closing, feather.
    void Build(const Texture2D& raster, float threshold, int feather, GapSettings gaps);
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
    // For a tap on a line pixel (id 0): the region nearest to (x, y) within the line's
    // half-width there plus TapReachExtra pixels, or 0. The line's width is the shortest run
    // of id-0 pixels through (x, y) across the four axis and diagonal directions, plus the
    // feather on both sides. The pixel's own region when it has one.
    int NearestRegion(int x, int y) const;
    static constexpr int TapReachExtra = 2;
    // Open pixels of region `id` (before the feather); 0 when unknown.
    int RegionPixels(int id) const;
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
    void BuildClosingGaps(const Texture2D& raster, float threshold, int feather, GapSettings gaps);
    // Ids made 1..n again, leaving out the regions whose box is empty.
    void Compact(std::vector<RegionBox>& boxes);
    // `passes` further feather passes over linePixels, then every box grown by `feather`.
    void FinishFeather(int passes, int feather);
    void GrowPixels(std::size_t first, std::size_t end);
    std::size_t SettlePixels(std::size_t first, std::size_t end, std::size_t kept);

    float LineHalfWidth(int x, int y) const;

    int width = 0;
    int height = 0;
    int featherUsed = 0;
    std::vector<std::int32_t> ids;
    std::vector<RectInt> bounds;          // per id; [0] unused
    std::vector<int> pixelCounts;         // per id; [0] unused
    std::vector<std::int32_t> lineRegion; // scratch: region id of each run of the build
    std::vector<Pixel> linePixels;        // pixels still 0 (line art), scan order
    std::vector<std::size_t> rowBegin;    // scratch: first line pixel of each row
    PixelBits open;                       // scratch of the gap closing
    PixelBits core;
    LineThickening thickening;
    RegionGrowBack growBack;
    SpeckMerge specks;
    std::vector<RegionBox> boxes;
};

} // namespace tintora
