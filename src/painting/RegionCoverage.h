#pragma once
// RegionCoverage: counts a painting's progress on a picture's regions. A pixel carries paint
// when its alpha is at least half; a region counts painted when most of its pixels carry
// paint, and the picture is finished when every region counted is over 90 % painted.
// Two kinds of region are left out: the page's background (a region that touches the edge
// of the page and covers a tenth of it or more: the paper around a drawing, which few
// colour) and specks under 1/40000 of the page (about 10 x 10 pixels on a 2048 page), too
// small to see without zooming. Tiles of a pattern that run off the page are small and
// count. Plain buffers; any thread.

#include "catalogue/PictureProgress.h"

#include <cstdint>
#include <vector>

namespace tintora {

class RegionCoverage {
public:
    static constexpr std::uint8_t PaintedAlpha = 128;
    static constexpr int BackgroundShareDivisor = 10;
    static constexpr int SpeckShareDivisor = 40000;

    // `ids`: the region map (mapWidth x mapHeight, 0 = line, k >= 1 = region k); `pixels`:
    // the painting, rows in the same order as the map's, `bytesPerPixel` a pixel with the
    // alpha last (4 for RGBA, 1 for an alpha plane), stretched over the map when its size
    // differs (each map pixel reads the painting pixel under it).
    static PictureProgress Count(const std::vector<std::int32_t>& ids, int mapWidth, int mapHeight,
                                 const std::uint8_t* pixels, int paintingWidth, int paintingHeight,
                                 int bytesPerPixel = 4);
};

} // namespace tintora
