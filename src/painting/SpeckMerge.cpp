/*
 * Relabels small regions directly in the id grid. For each speck in turn, Apply asks
 * RingToNeighbour how far the next region is, tallies the ids around the speck and picks the
 * winner. Grid and box table change together before the next speck is looked at, so later specks
 * see earlier merges.
 */
#include "painting/SpeckMerge.h"

#include <algorithm>

namespace tintora {

int SpeckMerge::RingToNeighbour(const std::int32_t* ids, int w, int h, const RegionBox& box,
                                std::int32_t self) const {
    auto other = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h)
            return false;
        const std::int32_t id = ids[static_cast<std::size_t>(y) * w + x];
        return id >= 1 && id != self;
    };
    for (int r = 1; r <= MaxReach; ++r) {
        // The box's max edges are exclusive: minX 5 and maxX 7 give columns 4 and 7 at r = 1, just
        // outside the box.
        const int x0 = box.minX - r, x1 = box.maxX - 1 + r, y0 = box.minY - r, y1 = box.maxY - 1 + r;
        for (int x = x0; x <= x1; ++x) {
            if (other(x, y0) || other(x, y1))
                return r;
        }
        // The corners were already tested with the two rows.
        for (int y = y0 + 1; y < y1; ++y) {
            if (other(x0, y) || other(x1, y))
                return r;
        }
    }
    return 0;
}

int SpeckMerge::Apply(std::int32_t* ids, int w, int h, std::vector<RegionBox>& boxes, int minPixels) {
    int merged = 0;
    for (std::size_t s = 1; s < boxes.size(); ++s) {
        const RegionBox box = boxes[s];
        if (box.count == 0 || box.count >= minPixels)
            continue;
        const auto self = static_cast<std::int32_t>(s);
        const int ring = RingToNeighbour(ids, w, h, box, self);
        if (ring == 0)
            continue;
        const int reach = 2 * ring;
        tally.clear();
        for (int y = std::max(box.minY - reach, 0); y < std::min(box.maxY + reach, h); ++y) {
            const std::int32_t* row = ids + static_cast<std::size_t>(y) * w;
            for (int x = std::max(box.minX - reach, 0); x < std::min(box.maxX + reach, w); ++x) {
                const std::int32_t id = row[x];
                if (id < 1 || id == self)
                    continue;
                auto it =
                    std::find_if(tally.begin(), tally.end(), [id](const auto& t) { return t.first == id; });
                if (it == tally.end())
                    tally.emplace_back(id, 1);
                else
                    ++it->second;
            }
        }
        // A non-zero ring means the wider window holds at least one foreign pixel, so the tally is
        // not empty and target ends up a real id.
        std::int32_t target = 0;
        int best = 0;
        for (const auto& [id, n] : tally) {
            if (n > best || (n == best && id < target))
                target = id, best = n;
        }
        // Scanning only the box relies on it enclosing every pixel of the speck.
        for (int y = box.minY; y < box.maxY; ++y) {
            std::int32_t* row = ids + static_cast<std::size_t>(y) * w;
            for (int x = box.minX; x < box.maxX; ++x) {
                if (row[x] == self)
                    row[x] = target;
            }
        }
        boxes[target].Merge(box);
        boxes[s] = RegionBox{};
        ++merged;
    }
    return merged;
}

} // namespace tintora
