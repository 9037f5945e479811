#include "painting/RegionMap.h"

#include "painting/SegmentBuilder.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tintora {

void RegionMap::Clear() {
    width = height = 0;
    ids.clear();
    bounds.clear();
    linePixels.clear();
}

void RegionMap::Build(int w, int h, int feather) {
    width = std::max(w, 0);
    height = std::max(h, 0);
    const std::size_t n = static_cast<std::size_t>(width) * height;
    ids.resize(n);
    linePixels.clear();
    rowBegin.assign(static_cast<std::size_t>(height) + 1, 0);

    const int segmentCount = SegmentBuilder::GetSegmentCount();
    const std::span<const Line> lines = SegmentBuilder::GetLines();
    bounds.assign(segmentCount + 1, RectInt{});
    lineRegion.resize(lines.size());
    for (int i = 0; i < segmentCount; ++i) {
        const Segment& s = SegmentBuilder::GetSegment(i);
        bounds[i + 1] = {s.MinX, s.MinY, s.MaxX - s.MinX, s.MaxY - s.MinY};
        for (int k : SegmentBuilder::SegmentLines(s))
            lineRegion[k] = i + 1;
    }

    // One sequential pass: runs come in scan order, so each row is written left to right,
    // the gaps between runs as 0 (and remembered for the feather passes). The first feather
    // pass trails the fill by a row, while the three rows it reads are still in cache: row y
    // is grown once row y + 1 exists, and its fills are made positive once row y + 1 has
    // been grown in turn (until then they must read as "no region").
    const bool feathered = feather > 0;
    std::size_t kept = 0;
    std::size_t k = 0;
    for (int y = 0; y < height; ++y) {
        std::int32_t* row = ids.data() + static_cast<std::size_t>(y) * width;
        rowBegin[y] = linePixels.size();
        int x = 0;
        for (; k < lines.size() && lines[k].Y == y; ++k) {
            const Line& run = lines[k];
            std::fill(row + x, row + run.MinX, 0);
            if (feathered) {
                for (int g = x; g < run.MinX; ++g)
                    linePixels.push_back({g, y});
            }
            std::fill(row + run.MinX, row + run.MaxX, lineRegion[k]);
            x = run.MaxX;
        }
        std::fill(row + x, row + width, 0);
        if (feathered) {
            for (int g = x; g < width; ++g)
                linePixels.push_back({g, y});
        }
        rowBegin[y + 1] = linePixels.size();
        if (feathered && y >= 1) {
            GrowPixels(rowBegin[y - 1], rowBegin[y]);
            if (y >= 2)
                kept = SettlePixels(rowBegin[y - 2], rowBegin[y - 1], kept);
        }
    }
    if (feathered && height > 0) {
        GrowPixels(rowBegin[height - 1], rowBegin[height]);
        for (int y = std::max(height - 2, 0); y < height; ++y)
            kept = SettlePixels(rowBegin[y], rowBegin[y + 1], kept);
        linePixels.resize(kept);
    }

    for (int pass = 1; pass < feather && !linePixels.empty(); ++pass) {
        GrowPixels(0, linePixels.size());
        linePixels.resize(SettlePixels(0, linePixels.size(), 0));
    }
    // Each pass grows a region by at most one pixel on every side.
    if (feathered) {
        const RectInt all{0, 0, width, height};
        for (std::size_t id = 1; id < bounds.size(); ++id) {
            const RectInt b = bounds[id];
            bounds[id] = RectInt{b.x - feather, b.y - feather, b.width + 2 * feather, b.height + 2 * feather}.Intersected(all);
        }
    }
}

// A pixel reached in this pass holds its id negated until the pass ends, so it reads as
// "no region" (< 1) to its neighbours and does not spread further in the same pass.
void RegionMap::GrowPixels(std::size_t first, std::size_t end) {
    std::int32_t* map = ids.data();
    const std::size_t stride = static_cast<std::size_t>(width);
    for (std::size_t i = first; i < end; ++i) {
        const Pixel p = linePixels[i];
        const std::size_t k = static_cast<std::size_t>(p.y) * stride + p.x;
        // Neighbours outside the map count as 0; the first with an id >= 1 wins, in the
        // order left, right, below, above (selects, not branches: ties are unpredictable).
        const std::int32_t left = p.x > 0 ? map[k - 1] : 0;
        const std::int32_t right = p.x + 1 < width ? map[k + 1] : 0;
        const std::int32_t below = p.y > 0 ? map[k - stride] : 0;
        const std::int32_t above = p.y + 1 < height ? map[k + stride] : 0;
        std::int32_t id = above >= 1 ? above : 0;
        id = below >= 1 ? below : id;
        id = right >= 1 ? right : id;
        id = left >= 1 ? left : id;
        map[k] = -id;
    }
}

// Ends the pass for pixels [first, end): fills become positive, the pixels still 0 move
// down to position `kept` onwards (never past what is being read). Returns the new `kept`.
std::size_t RegionMap::SettlePixels(std::size_t first, std::size_t end, std::size_t kept) {
    std::int32_t* map = ids.data();
    for (std::size_t i = first; i < end; ++i) {
        const Pixel p = linePixels[i];
        std::int32_t& v = map[static_cast<std::size_t>(p.y) * width + p.x];
        if (v < 0)
            v = -v;
        else
            linePixels[kept++] = p;
    }
    return kept;
}

RectInt RegionMap::RegionBounds(int id) const {
    if (id < 1 || id >= static_cast<int>(bounds.size()))
        return {};
    return bounds[id];
}

void RegionMap::FillMask(int id, std::uint8_t* alpha, bool alphaIsClear) const {
    RectInt box = alphaIsClear ? RegionBounds(id) : RectInt{0, 0, width, height};
    box = box.Intersected({0, 0, width, height});
    for (int y = box.y; y < box.yMax(); ++y) {
        const std::size_t rowStart = static_cast<std::size_t>(y) * width;
        const std::int32_t* src = ids.data() + rowStart + box.x;
        std::uint8_t* dst = alpha + rowStart + box.x;
        int x = 0;
#if defined(__SSE2__)
        const __m128i want = _mm_set1_epi32(id);
        for (; x + 16 <= box.width; x += 16) {
            const __m128i* p = reinterpret_cast<const __m128i*>(src + x);
            // Equal lanes are -1; two signed packs keep them -1, that is 0xFF.
            const __m128i a = _mm_cmpeq_epi32(_mm_loadu_si128(p), want);
            const __m128i b = _mm_cmpeq_epi32(_mm_loadu_si128(p + 1), want);
            const __m128i c = _mm_cmpeq_epi32(_mm_loadu_si128(p + 2), want);
            const __m128i d = _mm_cmpeq_epi32(_mm_loadu_si128(p + 3), want);
            const __m128i bytes = _mm_packs_epi16(_mm_packs_epi32(a, b), _mm_packs_epi32(c, d));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), bytes);
        }
#endif
        for (; x < box.width; ++x)
            dst[x] = src[x] == id ? 255 : 0;
    }
}

} // namespace tintora
