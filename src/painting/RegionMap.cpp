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
    // the gaps between runs as 0 (and remembered for the feather passes).
    const bool keepLinePixels = feather > 0;
    std::size_t k = 0;
    for (int y = 0; y < height; ++y) {
        std::int32_t* row = ids.data() + static_cast<std::size_t>(y) * width;
        int x = 0;
        for (; k < lines.size() && lines[k].Y == y; ++k) {
            const Line& run = lines[k];
            std::fill(row + x, row + run.MinX, 0);
            if (keepLinePixels) {
                for (int g = x; g < run.MinX; ++g)
                    linePixels.push_back({g, y});
            }
            std::fill(row + run.MinX, row + run.MaxX, lineRegion[k]);
            x = run.MaxX;
        }
        std::fill(row + x, row + width, 0);
        if (keepLinePixels) {
            for (int g = x; g < width; ++g)
                linePixels.push_back({g, y});
        }
    }

    for (int pass = 0; pass < feather && !linePixels.empty(); ++pass)
        FeatherPass();
}

// Reading the map as it was before the pass is the same as marking this pass's fills and
// skipping them: either way a pixel filled in this pass does not spread in it.
void RegionMap::FeatherPass() {
    fills.clear();
    std::size_t kept = 0;
    for (const Pixel p : linePixels) {
        const std::size_t k = static_cast<std::size_t>(p.y) * width + p.x;
        std::int32_t id = 0;
        if (p.x > 0 && ids[k - 1] >= 1)
            id = ids[k - 1];
        else if (p.x + 1 < width && ids[k + 1] >= 1)
            id = ids[k + 1];
        else if (p.y > 0 && ids[k - width] >= 1)
            id = ids[k - width];
        else if (p.y + 1 < height && ids[k + width] >= 1)
            id = ids[k + width];
        if (id >= 1) {
            fills.emplace_back(static_cast<std::int32_t>(k), id);
            bounds[id] = bounds[id].United({p.x, p.y, 1, 1});
        } else {
            linePixels[kept++] = p;
        }
    }
    linePixels.resize(kept);
    for (const auto& [index, id] : fills)
        ids[index] = id;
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
