#pragma once
// RegionGrowBack: gives back to the regions the open pixels that thickening the lines took
// from them. The regions found on the thickened lines (the cores) grow, nearest first (a
// breadth-first search, 4-connected, through open pixels only, so never across a line),
// into every open pixel the thickening covered; a pixel as near to two regions goes to the
// one reaching it first, neighbours tried left, right, below, above. Open areas that no core
// reaches (regions the thickening swallowed whole: small or thin ones) become regions of
// their own, numbered after the cores in scan order. Plain buffers; scratch kept between
// calls; main thread only.

#include "painting/PixelBits.h"
#include "painting/RegionBox.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tintora {

class RegionGrowBack {
public:
    // `ids` (width x height, rows bottom first): core ids >= 1, 0 elsewhere; `boxes[k]` the
    // box and count of core k. On return every pixel of `open` has a region id, and
    // `boxes` covers the regions added.
    void Apply(std::int32_t* ids, const PixelBits& open, const PixelBits& core,
               std::vector<RegionBox>& boxes);

    // The id of the first neighbour of (x, y) that holds a region (id >= 1), tried left,
    // right, below, above; outside the map counts as none; 0 when none does. Selects, not
    // branches: which neighbour wins is unpredictable.
    static std::int32_t NeighbourRegion(const std::int32_t* ids, int width, int height, int x, int y) {
        const std::size_t stride = static_cast<std::size_t>(width);
        const std::size_t k = static_cast<std::size_t>(y) * stride + x;
        const std::int32_t left = x > 0 ? ids[k - 1] : 0;
        const std::int32_t right = x + 1 < width ? ids[k + 1] : 0;
        const std::int32_t below = y > 0 ? ids[k - stride] : 0;
        const std::int32_t above = y + 1 < height ? ids[k + stride] : 0;
        std::int32_t id = above >= 1 ? above : 0;
        id = below >= 1 ? below : id;
        id = right >= 1 ? right : id;
        return left >= 1 ? left : id;
    }

private:
    struct Pixel {
        int x;
        int y;
    };
    struct Item {
        int x;
        int y;
        std::int32_t id;
    };
    // Breadth-first from the queue: each pixel passes its id to its unclaimed neighbours.
    void Spread(std::int32_t* ids, int width, int height, std::vector<RegionBox>& boxes);
    // Gives pixel (x, y) region `id` and queues it when no region has claimed it yet
    // (inline: the search's innermost step).
    void Claim(std::int32_t* ids, std::size_t stride, int x, int y, std::int32_t id, RegionBox& box) {
        std::uint64_t& word = unclaimed.Row(y)[x >> 6];
        const std::uint64_t bit = std::uint64_t{1} << (x & 63);
        if (!(word & bit))
            return;
        word &= ~bit;
        ids[static_cast<std::size_t>(y) * stride + x] = id;
        box.Add(x, y);
        queue.push_back({x, y, id});
    }

    PixelBits unclaimed;        // covered pixels no region has claimed yet
    std::vector<Pixel> covered; // open pixels the thickening covered, scan order
    std::vector<Item> queue;
    std::vector<Pixel> ring;            // the first ring
    std::vector<std::int32_t> firstIds; // region of each pixel of the first ring
};

} // namespace tintora
