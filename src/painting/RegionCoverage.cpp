/*
 * Tallies pixels and painted pixels per region in one pass over the map, then judges each region
 * from its tally. The map sets the pace: each of its pixels looks up one painting pixel, so region
 * sizes and shares are in map pixels whatever the painting's size. Unusable input returns the
 * default result.
 */
#include "painting/RegionCoverage.h"

#include <algorithm>

namespace tintora {

PictureProgress RegionCoverage::Count(const std::vector<std::int32_t>& ids, int mapWidth, int mapHeight,
                                      const std::uint8_t* pixels, int paintingWidth, int paintingHeight,
                                      int bytesPerPixel) {
    PictureProgress out;
    if (mapWidth <= 0 || mapHeight <= 0 || !pixels || paintingWidth <= 0 || paintingHeight <= 0 ||
        bytesPerPixel <= 0 ||
        ids.size() < static_cast<std::size_t>(mapWidth) * static_cast<std::size_t>(mapHeight))
        return out;
    // The size check above leaves at least one id, so there is a maximum to read. It is taken over
    // the whole vector, so every positive id has a slot in the tally.
    const std::int32_t top = *std::max_element(ids.begin(), ids.end());
    if (top <= 0)
        return out;
    struct Tally {
        std::int64_t pixels = 0;
        std::int64_t painted = 0;
        bool edge = false;
    };
    std::vector<Tally> tally(static_cast<std::size_t>(top) + 1);
    // The painting's column of each map column, worked out once.
    std::vector<int> column(static_cast<std::size_t>(mapWidth));
    for (int x = 0; x < mapWidth; ++x)
        column[static_cast<std::size_t>(x)] =
            static_cast<int>(static_cast<std::int64_t>(x) * paintingWidth / mapWidth) * bytesPerPixel +
            bytesPerPixel - 1;
    for (int y = 0; y < mapHeight; ++y) {
        const int py = static_cast<int>(static_cast<std::int64_t>(y) * paintingHeight / mapHeight);
        const std::uint8_t* row = pixels + static_cast<std::size_t>(py) * paintingWidth * bytesPerPixel;
        const std::int32_t* idRow = ids.data() + static_cast<std::size_t>(y) * mapWidth;
        const bool edgeRow = y == 0 || y == mapHeight - 1;
        for (int x = 0; x < mapWidth; ++x) {
            const std::int32_t id = idRow[x];
            if (id <= 0)
                continue;
            Tally& t = tally[static_cast<std::size_t>(id)];
            ++t.pixels;
            t.painted += row[column[static_cast<std::size_t>(x)]] >= PaintedAlpha ? 1 : 0;
            if (edgeRow || x == 0 || x == mapWidth - 1)
                t.edge = true;
        }
    }
    const std::int64_t page = static_cast<std::int64_t>(mapWidth) * mapHeight;
    // A 2048 x 2048 page gives 4194304 / 40000 = 104 pixels. The floor of 1 matters on small
    // pages, where it still drops ids that have no pixels.
    const std::int64_t speck = std::max<std::int64_t>(1, page / SpeckShareDivisor);
    bool allOver90 = true;
    for (std::size_t id = 1; id < tally.size(); ++id) {
        const Tally& t = tally[id];
        if (t.pixels < speck || (t.edge && t.pixels * BackgroundShareDivisor >= page))
            continue;
        ++out.regions;
        // Strictly more than half: 50 of 100 pixels is not painted, 51 is.
        if (t.painted * 2 > t.pixels)
            ++out.painted;
        // Whole numbers avoid rounding: 90 of 100 gives 900 <= 900 and blocks finishing, 91
        // passes.
        if (t.painted * 10 <= t.pixels * 9)
            allOver90 = false;
    }
    // Without the first test, a page whose regions were all left out would count as finished.
    out.finished = out.regions > 0 && allOver90;
    return out;
}

} // namespace tintora
