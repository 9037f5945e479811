#pragma once
// SegmentBuilder: splits an outline raster into regions, the maximal 4-connected areas of
// open pixels (alpha <= the outline threshold; a NaN alpha counts as line art). Every region
// is a Segment made of horizontal runs (Line) of open pixels.
//
// Scanline build: runs are found row by row (bottom row first, runs left to right), runs of
// neighbouring rows that share a column are linked (Ups / Dns), then connected runs are
// collected into segments with a work list, in scan order of their first run. Segment i is
// therefore the region whose lowest row, then leftmost start, comes i-th; the open border
// around the drawing is a segment like any other.
//
// State is class-wide: it lives in the current AppContext, so every user of the builder in
// the run sees the last build. Runs and segments are pooled: the pools only grow, and once
// grown a rebuild allocates nothing. Results stay valid until the next BuildSegments.
// Main thread only; a build must not overlap another build or a read of the last result.

#include "engine/gfx/Color.h"
#include "engine/gfx/Texture2D.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tintora {

class PixelBits;

// One horizontal run of open pixels in row Y, columns [MinX, MaxX).
struct Line {
    bool Used = false; // collected into a segment during the current build
    int Y = 0;
    int MinX = 0;
    int MaxX = 0;
    // Overlapping runs of rows Y + 1 (Ups) and Y - 1 (Dns). The runs of one row that overlap
    // a run are consecutive in scan order, so each list is a range of the run pool; read them
    // with SegmentBuilder::Ups / Dns.
    int upFirst = 0;
    int upCount = 0;
    int dnFirst = 0;
    int dnCount = 0;
};

// One region: bounding box (Min inclusive, Max exclusive), pixel count, and its runs in the
// order they were collected (read with SegmentBuilder::SegmentLines).
struct Segment {
    int MinX = 0;
    int MinY = 0;
    int MaxX = 0;
    int MaxY = 0;
    int Count = 0;
    int linesFirst = 0;
    int linesCount = 0;
};

class SegmentBuilder {
public:
    // Rebuilds all segments from the texture's alpha (RGB24 counts as opaque).
    static void BuildSegments(const Texture2D& texture, float outlineThreshold);
    // The same from plain buffers: 8-bit alpha (`pixelStride` bytes apart, rows `rowStride`
    // bytes apart, bottom row first), or float colours row-major (index = y * width + x).
    static void BuildSegments(const std::uint8_t* alpha, int width, int height, int pixelStride,
                              int rowStride, float outlineThreshold);
    static void BuildSegments(std::span<const Color> pixels, int width, int height, float outlineThreshold);
    // The same from a mask of open pixels (bit set = open).
    static void BuildSegments(const PixelBits& open);

    static int GetSegmentCount();
    // 0 <= i < GetSegmentCount().
    static const Segment& GetSegment(int i);

    // The runs of the last build in scan order (rows bottom to top, runs left to right).
    static int GetLineCount();
    static const Line& GetLine(int k);
    static std::span<const Line> GetLines();
    static std::span<const Line> Ups(const Line& line);
    static std::span<const Line> Dns(const Line& line);
    // Indices (into GetLines) of a segment's runs, in collection order.
    static std::span<const int> SegmentLines(const Segment& segment);

    // Largest 8-bit alpha that counts as open at `threshold` (-1 when none does), using the
    // engine's byte-to-float conversion, so byte and float rasters agree.
    static int OpenAlphaCutoff(float threshold);

    // The pools, one per AppContext.
    struct State {
        std::vector<Segment> segments; // first segmentCount are the last result
        std::vector<Line> lines;       // first lineCount are the last runs, in scan order
        // Work list of the segment being collected. Segments are collected one after the
        // other, so it doubles as every segment's run list: segment s owns
        // linkedLines[s.linesFirst, s.linesFirst + s.linesCount).
        std::vector<int> linkedLines;
        int segmentCount = 0;
        int lineCount = 0;
    };

private:
    static State& Pools();
    template <class RowScanner> static void Build(State& s, int width, int height, RowScanner&& scanRow);
    // Appends the runs of row y; `openBits(x0, n)` gives bit i set when pixel x0 + i is open.
    template <class ChunkMask> static int FastFindLines(State& s, int width, int y, ChunkMask&& openBits);
    static void FastLinkLines(State& s, int min, int mid, int max);
    static void AddToScan(State& s, int first, int count, int& end);
    static Line& NewLine(State& s, int minX, int maxX, int y);
    static Segment& NewSegment(State& s, int minX, int maxX, int minY, int maxY);
};

} // namespace tintora
