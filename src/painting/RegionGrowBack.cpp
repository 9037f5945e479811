#include "painting/RegionGrowBack.h"

#include <bit>

namespace tintora {

// The pixels still to claim are kept as bits (an eighth of a megabyte per megapixel, so it
// stays in cache) rather than as a mark in the ids: the search tests and clears bits and
// touches the ids only to write a claim or to read a core's id.
void RegionGrowBack::Apply(std::int32_t* ids, const PixelBits& open, const PixelBits& core,
                           std::vector<RegionBox>& boxes) {
    const int w = open.Width(), h = open.Height();
    const std::size_t stride = static_cast<std::size_t>(w);
    unclaimed.Resize(w, h);
    covered.clear();
    for (int y = 0; y < h; ++y) {
        const std::uint64_t* o = open.Row(y);
        const std::uint64_t* c = core.Row(y);
        std::uint64_t* u = unclaimed.Row(y);
        for (int j = 0; j < open.WordsPerRow(); ++j) {
            u[j] = o[j] & ~c[j];
            for (std::uint64_t t = u[j]; t; t &= t - 1)
                covered.push_back({64 * j + std::countr_zero(t), y});
        }
    }

    // The first ring is chosen from the cores alone (claimed after the scan), so a pixel
    // claimed in the scan does not pass its region on along the row within the same ring.
    ring.clear();
    firstIds.clear();
    for (const Pixel p : covered) {
        const std::size_t k = static_cast<std::size_t>(p.y) * stride + p.x;
        std::int32_t id = 0;
        if (p.x > 0 && core.Test(p.x - 1, p.y))
            id = ids[k - 1];
        else if (p.x + 1 < w && core.Test(p.x + 1, p.y))
            id = ids[k + 1];
        else if (p.y > 0 && core.Test(p.x, p.y - 1))
            id = ids[k - stride];
        else if (p.y + 1 < h && core.Test(p.x, p.y + 1))
            id = ids[k + stride];
        if (id >= 1) {
            ring.push_back(p);
            firstIds.push_back(id);
        }
    }
    queue.clear();
    for (std::size_t i = 0; i < ring.size(); ++i)
        Claim(ids, stride, ring[i].x, ring[i].y, firstIds[i], boxes[firstIds[i]]);
    Spread(ids, w, h, boxes);

    for (int y = 0; y < h; ++y) {
        std::uint64_t* u = unclaimed.Row(y);
        for (int j = 0; j < unclaimed.WordsPerRow(); ++j) {
            while (u[j]) {
                const Pixel p{64 * j + std::countr_zero(u[j]), y};
                const auto id = static_cast<std::int32_t>(boxes.size());
                boxes.emplace_back();
                queue.clear();
                Claim(ids, stride, p.x, p.y, id, boxes.back());
                Spread(ids, w, h, boxes);
            }
        }
    }
}

void RegionGrowBack::Spread(std::int32_t* ids, int w, int h, std::vector<RegionBox>& boxes) {
    const std::size_t stride = static_cast<std::size_t>(w);
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const Item p = queue[i];
        RegionBox& box = boxes[p.id];
        if (p.x > 0)
            Claim(ids, stride, p.x - 1, p.y, p.id, box);
        if (p.x + 1 < w)
            Claim(ids, stride, p.x + 1, p.y, p.id, box);
        if (p.y > 0)
            Claim(ids, stride, p.x, p.y - 1, p.id, box);
        if (p.y + 1 < h)
            Claim(ids, stride, p.x, p.y + 1, p.id, box);
    }
}

} // namespace tintora
