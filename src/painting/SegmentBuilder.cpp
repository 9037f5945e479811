/*
 * Reduces byte alpha, float colours or a ready-made bit mask to words of up to 64 open bits, so
 * that one templated build serves them all. The build appends each row's runs to a pool and links
 * them to the runs of the row before; once all rows are in, it follows those links to gather
 * connected runs into segments. Everything lives in one State of the current AppContext, which the
 * getters read afterwards. Links and run lists are pool indices, not pointers, because the vectors
 * can reallocate while they grow.
 */
#include "painting/SegmentBuilder.h"

#include "engine/core/AppContext.h"
#include "engine/gfx/AlphaChannel.h"
#include "painting/PixelBits.h"

#include <algorithm>
#include <bit>

namespace tintora {

SegmentBuilder::State& SegmentBuilder::Pools() {
    return AppContext::Current().Slot<State>();
}

int SegmentBuilder::OpenAlphaCutoff(float threshold) {
    // Stays -1 when no byte passes, as with a NaN threshold, which fails every comparison.
    int cutoff = -1;
    for (int b = 0; b < 256; ++b) {
        if (Color32(0, 0, 0, static_cast<std::uint8_t>(b)).ToColor().a <= threshold)
            cutoff = b;
    }
    return cutoff;
}

void SegmentBuilder::BuildSegments(const Texture2D& texture, float outlineThreshold) {
    const AlphaChannel alpha = AlphaChannel::Of(texture);
    BuildSegments(alpha.base, texture.Width(), texture.Height(), alpha.pixelStride, alpha.rowStride,
                  outlineThreshold);
}

void SegmentBuilder::BuildSegments(const std::uint8_t* alpha, int width, int height, int pixelStride,
                                   int rowStride, float outlineThreshold) {
    const int cutoff = OpenAlphaCutoff(outlineThreshold);
    // No byte can be open, so a zero height makes Build drop the old result and return before
    // reading a pixel.
    if (cutoff < 0)
        height = 0;
    Build(Pools(), width, height, [&](State& s, int y) {
        const std::uint8_t* row = alpha + static_cast<std::ptrdiff_t>(y) * rowStride;
        return FastFindLines(s, width, y, [&](int x0, int n) {
            return PixelBits::OpenWord(row + static_cast<std::ptrdiff_t>(x0) * pixelStride, n, pixelStride,
                                       cutoff);
        });
    });
}

void SegmentBuilder::BuildSegments(const PixelBits& open) {
    Build(Pools(), open.Width(), open.Height(), [&](State& s, int y) {
        const std::uint64_t* row = open.Row(y);
        // x0 is a multiple of 64, so x0 >> 6 is its word index; FastFindLines masks the bits past
        // the width itself.
        return FastFindLines(s, open.Width(), y, [row](int x0, int) { return row[x0 >> 6]; });
    });
}

void SegmentBuilder::BuildSegments(std::span<const Color> pixels, int width, int height,
                                   float outlineThreshold) {
    // The signs are tested first because a negative size cast to size_t would turn huge. A span
    // that is too short is built as an empty raster.
    const bool complete = width > 0 && height > 0 &&
                          pixels.size() >= static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    Build(Pools(), complete ? width : 0, complete ? height : 0, [&](State& s, int y) {
        const Color* row = pixels.data() + static_cast<std::ptrdiff_t>(y) * width;
        return FastFindLines(s, width, y, [&](int x0, int n) {
            std::uint64_t m = 0;
            // Written so that a NaN alpha is line art.
            for (int i = 0; i < n; ++i)
                m |= static_cast<std::uint64_t>(row[x0 + i].a <= outlineThreshold) << i;
            return m;
        });
    });
}

template <class RowScanner>
void SegmentBuilder::Build(State& s, int width, int height, RowScanner&& scanRow) {
    // Reset before the size check, so an empty raster also discards the previous result.
    s.segmentCount = 0;
    s.lineCount = 0;
    if (width <= 0 || height <= 0)
        return;

    int prev = 0;
    for (int y = 0; y < height; ++y) {
        const int c = scanRow(s, y);
        // The pool ends with the previous row's runs, then this row's. With 5 runs so far, prev =
        // 2 and c = 2, this links [1, 3) with [3, 5). On row 0 the first range is empty.
        FastLinkLines(s, s.lineCount - c - prev, s.lineCount - c, s.lineCount);
        prev = c;
    }

    // Each run enters the work list once, so lineCount entries are enough and the writes below
    // need no bounds check.
    if (s.linkedLines.size() < static_cast<std::size_t>(s.lineCount))
        s.linkedLines.resize(s.lineCount);
    int end = 0;
    for (int k = 0; k < s.lineCount; ++k) {
        Line& run = s.lines[k];
        if (run.Used)
            continue;
        Segment& seg = NewSegment(s, run.MinX, run.MaxX, run.Y, run.Y + 1);
        const int start = end;
        s.linkedLines[end++] = k;
        run.Used = true;
        int count = 0;
        // AddToScan advances `end` inside the loop, which therefore stops only when no linked run
        // is left to collect.
        for (int idx = start; idx < end; ++idx) {
            const Line& r = s.lines[s.linkedLines[idx]];
            seg.MinX = std::min(seg.MinX, r.MinX);
            seg.MinY = std::min(seg.MinY, r.Y);
            seg.MaxX = std::max(seg.MaxX, r.MaxX);
            seg.MaxY = std::max(seg.MaxY, r.Y + 1);
            count += r.MaxX - r.MinX;
            AddToScan(s, r.upFirst, r.upCount, end);
            AddToScan(s, r.dnFirst, r.dnCount, end);
        }
        seg.Count = count;
        seg.linesFirst = start;
        seg.linesCount = end - start;
    }
}

template <class ChunkMask>
int SegmentBuilder::FastFindLines(State& s, int width, int y, ChunkMask&& openBits) {
    int count = 0;
    int runStart = -1;
    for (int x0 = 0; x0 < width; x0 += 64) {
        const int n = std::min(64, width - x0);
        const std::uint64_t m = openBits(x0, n);
        // Bits where the open state differs from the pixel before; the last bit of the
        // previous chunk carries over through runStart.
        std::uint64_t t = m ^ ((m << 1) | (runStart >= 0 ? 1u : 0u));
        // In a partial chunk, m << 1 can set bit n, a false change at the right edge. A full chunk
        // skips this because shifting by 64 is undefined.
        if (n < 64)
            t &= (std::uint64_t{1} << n) - 1;
        // Set bits alternate between run start and exclusive end: m = 01110 gives t = 10010, so
        // the run is [1, 4).
        while (t) {
            const int x = x0 + std::countr_zero(t);
            t &= t - 1;
            if (runStart < 0) {
                runStart = x;
            } else {
                NewLine(s, runStart, x, y);
                ++count;
                runStart = -1;
            }
        }
    }
    // A run that reaches the right edge has no closing change, so it ends at width.
    if (runStart >= 0) {
        NewLine(s, runStart, width, y);
        ++count;
    }
    return count;
}

// Runs of one row are sorted and disjoint, so the runs of the other row overlapping a run
// form one consecutive range, and the ranges advance monotonically: two merges instead of
// comparing every pair.
void SegmentBuilder::FastLinkLines(State& s, int min, int mid, int max) {
    Line* lines = s.lines.data();
    int b = mid;
    for (int a = min; a < mid; ++a) {
        Line& A = lines[a];
        // Using <= drops runs that touch only at a corner: [0, 3) and [3, 5) share no column. b
        // stays on a run that may also overlap the next A.
        while (b < max && lines[b].MaxX <= A.MinX)
            ++b;
        int e = b;
        while (e < max && lines[e].MinX < A.MaxX)
            ++e;
        A.upFirst = b;
        A.upCount = e - b;
    }
    int a = min;
    for (int k = mid; k < max; ++k) {
        Line& B = lines[k];
        while (a < mid && lines[a].MaxX <= B.MinX)
            ++a;
        int e = a;
        while (e < mid && lines[e].MinX < B.MaxX)
            ++e;
        B.dnFirst = a;
        B.dnCount = e - a;
    }
}

void SegmentBuilder::AddToScan(State& s, int first, int count, int& end) {
    for (int j = first + count - 1; j >= first; --j) {
        Line& r = s.lines[j];
        if (!r.Used) {
            // Marked when queued, not when visited, so a run reachable through several neighbours
            // is listed and counted once.
            r.Used = true;
            s.linkedLines[end++] = j;
        }
    }
}

Line& SegmentBuilder::NewLine(State& s, int minX, int maxX, int y) {
    if (s.lines.size() <= static_cast<std::size_t>(s.lineCount))
        s.lines.emplace_back();
    Line& line = s.lines[s.lineCount++];
    // A reused slot still holds an earlier build's run; a leftover Used flag would keep this one
    // out of every segment.
    line = Line{};
    line.MinX = minX;
    line.MaxX = maxX;
    line.Y = y;
    return line;
}

Segment& SegmentBuilder::NewSegment(State& s, int minX, int maxX, int minY, int maxY) {
    if (s.segments.size() <= static_cast<std::size_t>(s.segmentCount))
        s.segments.emplace_back();
    Segment& seg = s.segments[s.segmentCount++];
    seg = Segment{};
    seg.MinX = minX;
    seg.MinY = minY;
    seg.MaxX = maxX;
    seg.MaxY = maxY;
    return seg;
}

int SegmentBuilder::GetSegmentCount() {
    return Pools().segmentCount;
}

const Segment& SegmentBuilder::GetSegment(int i) {
    return Pools().segments[i];
}

int SegmentBuilder::GetLineCount() {
    return Pools().lineCount;
}

const Line& SegmentBuilder::GetLine(int k) {
    return Pools().lines[k];
}

std::span<const Line> SegmentBuilder::GetLines() {
    State& s = Pools();
    // Limited to lineCount, since the pool may hold stale runs of a larger build beyond it.
    return {s.lines.data(), static_cast<std::size_t>(s.lineCount)};
}

std::span<const Line> SegmentBuilder::Ups(const Line& line) {
    // The range is resolved against the current pools, so a Line copied from an earlier build
    // would select unrelated runs.
    return {Pools().lines.data() + line.upFirst, static_cast<std::size_t>(line.upCount)};
}

std::span<const Line> SegmentBuilder::Dns(const Line& line) {
    return {Pools().lines.data() + line.dnFirst, static_cast<std::size_t>(line.dnCount)};
}

std::span<const int> SegmentBuilder::SegmentLines(const Segment& segment) {
    return {Pools().linkedLines.data() + segment.linesFirst, static_cast<std::size_t>(segment.linesCount)};
}

} // namespace tintora
