#include "painting/RegionMap.h"

#include "engine/gfx/AlphaChannel.h"
#include "engine/gfx/Texture2D.h"
#include "painting/SegmentBuilder.h"

#include <bit>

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
    pixelCounts.clear();
    linePixels.clear();
}

void RegionMap::Build(int w, int h, int feather) {
    width = std::max(w, 0);
    height = std::max(h, 0);
    featherUsed = std::max(feather, 0);
    const std::size_t n = static_cast<std::size_t>(width) * height;
    ids.resize(n);
    linePixels.clear();
    rowBegin.assign(static_cast<std::size_t>(height) + 1, 0);

    const int segmentCount = SegmentBuilder::GetSegmentCount();
    const std::span<const Line> lines = SegmentBuilder::GetLines();
    bounds.assign(segmentCount + 1, RectInt{});
    pixelCounts.assign(segmentCount + 1, 0);
    lineRegion.resize(lines.size());
    for (int i = 0; i < segmentCount; ++i) {
        const Segment& s = SegmentBuilder::GetSegment(i);
        bounds[i + 1] = {s.MinX, s.MinY, s.MaxX - s.MinX, s.MaxY - s.MinY};
        pixelCounts[i + 1] = s.Count;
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

    FinishFeather(feather - 1, feather);
}

void RegionMap::FinishFeather(int passes, int feather) {
    for (int pass = 0; pass < passes && !linePixels.empty(); ++pass) {
        GrowPixels(0, linePixels.size());
        linePixels.resize(SettlePixels(0, linePixels.size(), 0));
    }
    // Each pass grows a region by at most one pixel on every side.
    if (feather > 0) {
        const RectInt all{0, 0, width, height};
        for (std::size_t id = 1; id < bounds.size(); ++id) {
            const RectInt b = bounds[id];
            bounds[id] = RectInt{b.x - feather, b.y - feather, b.width + 2 * feather, b.height + 2 * feather}
                             .Intersected(all);
        }
    }
}

void RegionMap::Build(const Texture2D& raster, float threshold, int feather, GapSettings gaps) {
    if (gaps.ClosesGaps()) {
        BuildClosingGaps(raster, threshold, feather, gaps);
        return;
    }
    SegmentBuilder::BuildSegments(raster, threshold);
    Build(raster.Width(), raster.Height(), feather);
}

void RegionMap::BuildClosingGaps(const Texture2D& raster, float threshold, int feather, GapSettings gaps) {
    const AlphaChannel alpha = AlphaChannel::Of(raster);
    open.SetOpen(alpha.base, raster.Width(), raster.Height(), alpha.pixelStride, alpha.rowStride,
                 SegmentBuilder::OpenAlphaCutoff(threshold));
    thickening.Apply(open, gaps.Radius(), core);
    SegmentBuilder::BuildSegments(core);
    Build(raster.Width(), raster.Height(), 0);

    boxes.assign(bounds.size(), RegionBox{});
    for (std::size_t id = 1; id < bounds.size(); ++id) {
        const RectInt b = bounds[id];
        boxes[id] = {b.x, b.y, b.xMax(), b.yMax(), pixelCounts[id]};
    }
    growBack.Apply(ids.data(), open, core, boxes);
    if (gaps.speckPixels > 1 && specks.Apply(ids.data(), width, height, boxes, gaps.speckPixels) > 0)
        Compact(boxes);
    bounds.resize(boxes.size());
    pixelCounts.resize(boxes.size());
    for (std::size_t id = 1; id < boxes.size(); ++id) {
        const RegionBox& b = boxes[id];
        bounds[id] = {b.minX, b.minY, b.maxX - b.minX, b.maxY - b.minY};
        pixelCounts[id] = b.count;
    }

    linePixels.clear();
    for (int y = 0; feather > 0 && y < height; ++y) {
        const std::uint64_t* row = open.Row(y);
        const std::uint64_t last = open.LastWordMask();
        for (int j = 0; j < open.WordsPerRow(); ++j) {
            for (std::uint64_t t = ~row[j] & (j + 1 == open.WordsPerRow() ? last : ~std::uint64_t{0}); t;
                 t &= t - 1)
                linePixels.push_back({64 * j + std::countr_zero(t), y});
        }
    }
    featherUsed = std::max(feather, 0);
    FinishFeather(feather, feather);
}

// The highest live ids move into the holes, so only the regions moved are rewritten (the
// ones found last, mostly small) instead of every pixel of the map.
void RegionMap::Compact(std::vector<RegionBox>& regionBoxes) {
    std::size_t last = regionBoxes.size();
    for (std::size_t hole = 1; hole < last; ++hole) {
        if (regionBoxes[hole].count != 0)
            continue;
        while (last > hole + 1 && regionBoxes[last - 1].count == 0)
            --last;
        if (last <= hole + 1) {
            last = hole;
            break;
        }
        const RegionBox moved = regionBoxes[--last];
        const auto from = static_cast<std::int32_t>(last), to = static_cast<std::int32_t>(hole);
        for (int y = moved.minY; y < moved.maxY; ++y) {
            std::int32_t* row = ids.data() + static_cast<std::size_t>(y) * width;
            for (int x = moved.minX; x < moved.maxX; ++x) {
                if (row[x] == from)
                    row[x] = to;
            }
        }
        regionBoxes[hole] = moved;
    }
    while (last > 1 && regionBoxes[last - 1].count == 0)
        --last;
    regionBoxes.resize(last);
}

// A pixel reached in this pass holds its id negated until the pass ends, so it reads as
// "no region" (< 1) to its neighbours and does not spread further in the same pass.
void RegionMap::GrowPixels(std::size_t first, std::size_t end) {
    std::int32_t* map = ids.data();
    for (std::size_t i = first; i < end; ++i) {
        const Pixel p = linePixels[i];
        const std::int32_t id = RegionGrowBack::NeighbourRegion(map, width, height, p.x, p.y);
        map[static_cast<std::size_t>(p.y) * width + p.x] = -id;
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

float RegionMap::LineHalfWidth(int x, int y) const {
    constexpr int Cap = 64;
    constexpr int Directions[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    float thinnest = static_cast<float>(2 * Cap + 1);
    auto onLine = [this](int px, int py) {
        return px >= 0 && py >= 0 && px < width && py < height && GetSegment(px, py) == 0;
    };
    for (const auto& d : Directions) {
        int run = 1;
        for (int sign : {-1, 1}) {
            for (int i = 1; i <= Cap && onLine(x + sign * i * d[0], y + sign * i * d[1]); ++i)
                ++run;
        }
        const float length = static_cast<float>(run) * (d[0] && d[1] ? 1.41421356f : 1.f);
        thinnest = std::min(thinnest, length);
    }
    return (thinnest + 2.f * static_cast<float>(featherUsed)) * 0.5f;
}

int RegionMap::NearestRegion(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return 0;
    if (const int own = GetSegment(x, y); own >= 1)
        return own;
    const float reach = LineHalfWidth(x, y) + static_cast<float>(TapReachExtra);
    const int r = static_cast<int>(reach);
    const float limit = reach * reach;
    int best = 0;
    float bestD2 = limit + 1.f;
    // Rings outwards; once a ring starts beyond the best distance nothing nearer is left.
    for (int ring = 1; ring <= r && static_cast<float>(ring * ring) <= bestD2; ++ring) {
        for (int dy = -ring; dy <= ring; ++dy) {
            const int step = (dy == -ring || dy == ring) ? 1 : 2 * ring;
            for (int dx = -ring; dx <= ring; dx += step) {
                const int id = GetSegment(x + dx, y + dy);
                const float d2 = static_cast<float>(dx * dx + dy * dy);
                if (id >= 1 && d2 <= limit && d2 < bestD2)
                    best = id, bestD2 = d2;
            }
        }
    }
    return best;
}

int RegionMap::RegionPixels(int id) const {
    if (id < 1 || id >= static_cast<int>(pixelCounts.size()))
        return 0;
    return pixelCounts[id];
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
