// Region maps with gaps in the lines closed: small drawn and generated outlines whose
// regions are known.
#include "painting/RegionMap.h"

#include "RegionRows.h"
#include "TestRasters.h"
#include "engine/core/AppContext.h"
#include "painting/LineThickening.h"
#include "painting/PixelBits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

using namespace tintora;
using tintora::testing::IdRows;
using tintora::testing::OutlineRaster;

namespace {

constexpr float kThreshold = 0.75f;

Ref<Texture2D> Blank(int w, int h) {
    auto tex = Texture2D::Create(w, h, TextureFormat::Alpha8);
    std::fill(tex->Data(), tex->Data() + tex->ByteSize(), std::uint8_t{0});
    return tex;
}

void Ink(Texture2D& t, int x, int y, std::uint8_t a = 255) {
    if (x >= 0 && y >= 0 && x < t.Width() && y < t.Height())
        t.Data()[static_cast<std::size_t>(y) * t.Width() + x] = a;
}

bool IsLine(const Texture2D& t, int x, int y) {
    return x >= 0 && y >= 0 && x < t.Width() && y < t.Height() &&
           t.Data()[static_cast<std::size_t>(y) * t.Width() + x] > 191;
}

// What every map must hold whatever the picture (feather 0): lines are 0, every open pixel
// has a region (nothing lost to the thickening), ids run 1..n without holes, and each
// region's box and pixel count are those of its pixels.
void ExpectWholeMap(const RegionMap& map, const Texture2D& raster) {
    const int n = map.RegionCount();
    std::vector<RegionBox> box(n + 1);
    for (int y = 0; y < map.Height(); ++y) {
        for (int x = 0; x < map.Width(); ++x) {
            const int id = map.GetSegment(x, y);
            ASSERT_EQ(id == 0, IsLine(raster, x, y)) << x << "," << y;
            ASSERT_LE(id, n);
            if (id == 0)
                continue;
            box[id].Add(x, y);
        }
    }
    for (int id = 1; id <= n; ++id) {
        const RegionBox& b = box[id];
        EXPECT_GT(b.count, 0) << "id " << id << " has no pixel";
        EXPECT_EQ(map.RegionPixels(id), b.count) << "id " << id;
        EXPECT_EQ(map.RegionBounds(id), (RectInt{b.minX, b.minY, b.maxX - b.minX, b.maxY - b.minY}))
            << "id " << id;
    }
}

// A ring of thickness 3 around the centre of a 48 x 48 picture, cut on its right by a gap
// of `gap` rows.
Ref<Texture2D> CutRing(int gap) {
    auto t = Blank(48, 48);
    const float c = 23.5f;
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            const float d = std::hypot(x - c, y - c);
            const bool inGap = x > c && y >= 24 - gap / 2 && y < 24 - gap / 2 + gap;
            if (d >= 14.f && d < 17.f && !inGap)
                Ink(*t, x, y);
        }
    }
    return t;
}

struct RingCase {
    int gap;
    int closeUpTo;
    bool closed;
};

class CutRingGap : public ::testing::TestWithParam<RingCase> {};

TEST_P(CutRingGap, ClosedUpToTheGapWidthOpenAboveIt) {
    AppContext ctx;
    const RingCase c = GetParam();
    const auto raster = CutRing(c.gap);
    RegionMap map;
    map.Build(*raster, kThreshold, 0, GapSettings{c.closeUpTo, 0});
    ExpectWholeMap(map, *raster);
    EXPECT_EQ(map.GetSegment(24, 24) != map.GetSegment(0, 0), c.closed) << "gap " << c.gap;
    EXPECT_EQ(map.RegionCount(), c.closed ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Gaps, CutRingGap,
                         ::testing::Values(RingCase{1, 6, true}, RingCase{3, 6, true}, RingCase{5, 6, true},
                                           RingCase{6, 6, true}, RingCase{7, 6, false}, RingCase{1, 0, false},
                                           RingCase{5, 4, false}, RingCase{3, 4, true}),
                         [](const auto& testInfo) {
                             return "gap" + std::to_string(testInfo.param.gap) + "closing" +
                                    std::to_string(testInfo.param.closeUpTo);
                         });

TEST(GapClosing, GapPixelsGoBackToTheNearestRegionAndNothingIsLost) {
    AppContext ctx;
    // Bottom row first. A two-pixel gap in a line closed at width 2: both sides get back
    // every pixel the thickening covered; the gap pixels, as near to both, go to the region
    // below (neighbours are tried left, right, below, above).
    const auto raster = OutlineRaster({"..........", "..........", "####..####", "..........", ".........."});
    RegionMap map;
    map.Build(*raster, kThreshold, 0, GapSettings{2, 0});
    EXPECT_EQ(IdRows(map), (std::vector<std::string>{"1111111111", "1111111111", "0000110000", "2222222222",
                                                     "2222222222"}));
    // Feathered, the line pixels then join their neighbours as without gap closing.
    map.Build(*raster, kThreshold, 1, GapSettings{2, 0});
    EXPECT_EQ(IdRows(map)[2], "1111111111");
}

TEST(GapClosing, TwoRoomsTouchingThroughAGapAtACorner) {
    AppContext ctx;
    // A box split by a wall that stops four pixels short of the bottom wall.
    auto t = Blank(40, 40);
    for (int i = 4; i < 36; ++i) {
        for (int k = 0; k < 2; ++k) {
            Ink(*t, i, 4 + k), Ink(*t, i, 34 + k), Ink(*t, 4 + k, i), Ink(*t, 34 + k, i);
            if (i >= 10)
                Ink(*t, 20 + k, i);
        }
    }
    RegionMap map;
    map.Build(*t, kThreshold, 0, GapSettings{6, 0});
    ExpectWholeMap(map, *t);
    EXPECT_NE(map.GetSegment(12, 20), map.GetSegment(28, 20));
    EXPECT_NE(map.GetSegment(12, 20), map.GetSegment(0, 0));
    EXPECT_EQ(map.RegionCount(), 3);
    map.Build(*t, kThreshold, 0, GapSettings::Off());
    EXPECT_EQ(map.GetSegment(12, 20), map.GetSegment(28, 20)) << "open without gap closing";
}

TEST(GapClosing, ARegionNarrowerThanTheGapSurvivesWhole) {
    AppContext ctx;
    // A closed stripe three pixels wide: the thickening covers all of it, yet it stays a
    // region with every one of its pixels.
    auto t = Blank(40, 20);
    for (int x = 5; x < 35; ++x)
        Ink(*t, x, 8), Ink(*t, x, 12);
    for (int y = 8; y <= 12; ++y)
        Ink(*t, 5, y), Ink(*t, 34, y);
    RegionMap map;
    map.Build(*t, kThreshold, 0, GapSettings{6, 12});
    ExpectWholeMap(map, *t);
    const int stripe = map.GetSegment(10, 10);
    EXPECT_NE(stripe, map.GetSegment(0, 0));
    EXPECT_EQ(map.RegionPixels(stripe), 28 * 3);
    EXPECT_EQ(map.RegionCount(), 2);
}

TEST(GapClosing, ASpeckJoinsTheRegionAroundIt) {
    AppContext ctx;
    // A 5-pixel speck in a small box inside a large open area, beside a small room; and a
    // 3 x 3 room low down, which the thickening leaves a core (so it is numbered early and
    // its merge leaves a hole in the ids).
    auto t = Blank(40, 30);
    for (int i = 2; i <= 6; ++i)
        Ink(*t, i, 2), Ink(*t, i, 6), Ink(*t, 2, i), Ink(*t, 6, i);
    for (int x = 10; x <= 16; ++x)
        Ink(*t, x, 10), Ink(*t, x, 14);
    for (int y = 10; y <= 14; ++y)
        Ink(*t, 10, y), Ink(*t, 16, y);
    for (int x = 11; x <= 15; ++x)
        Ink(*t, x, 11), Ink(*t, x, 13);
    Ink(*t, 11, 12, 0), Ink(*t, 15, 12, 0); // the speck: row 12, x 11..15
    for (int x = 18; x <= 24; ++x)
        Ink(*t, x, 9), Ink(*t, x, 15);
    for (int y = 9; y <= 15; ++y)
        Ink(*t, 18, y), Ink(*t, 24, y);
    RegionMap map;
    map.Build(*t, kThreshold, 0, GapSettings{2, 12});
    ExpectWholeMap(map, *t);
    EXPECT_EQ(map.GetSegment(13, 12), map.GetSegment(0, 0)) << "joined the large area";
    EXPECT_EQ(map.GetSegment(4, 4), map.GetSegment(0, 0));
    EXPECT_NE(map.GetSegment(20, 12), map.GetSegment(0, 0)) << "the room has 25 px";
    EXPECT_EQ(map.RegionCount(), 2);
    map.Build(*t, kThreshold, 0, GapSettings{2, 0});
    ExpectWholeMap(map, *t);
    EXPECT_NE(map.GetSegment(13, 12), map.GetSegment(0, 0)) << "kept without a speck size";
    EXPECT_EQ(map.RegionCount(), 4);
}

// Line art made of rectangular cells (walls 1 to 3 pixels thick at random places) with
// gaps of 1 to 6 pixels cut into the walls away from their ends.
struct Cells {
    Ref<Texture2D> raster;
    std::vector<int> cell; // cell number per pixel, -1 on walls
};

Cells GeneratedCells(std::uint32_t seed) {
    std::mt19937 rng(seed);
    const int w = 300, h = 220;
    Cells c{Blank(w, h), std::vector<int>(static_cast<std::size_t>(w) * h, -1)};
    std::vector<int> xs{0}, ys{0};
    for (int x = 0; x < w;) {
        x += 18 + static_cast<int>(rng() % 30);
        xs.push_back(std::min(x, w));
    }
    for (int y = 0; y < h;) {
        y += 18 + static_cast<int>(rng() % 30);
        ys.push_back(std::min(y, h));
    }
    auto& t = *c.raster;
    const int cols = static_cast<int>(xs.size()) - 1, rows = static_cast<int>(ys.size()) - 1;
    std::vector<int> thick(cols + rows);
    for (int& k : thick)
        k = 1 + static_cast<int>(rng() % 3);
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < cols; ++i) {
            for (int y = ys[j]; y < ys[j + 1]; ++y) {
                for (int x = xs[i]; x < xs[i + 1]; ++x) {
                    const bool wall = x - xs[i] < thick[i] || y - ys[j] < thick[cols + j];
                    if (wall)
                        Ink(t, x, y);
                    else
                        c.cell[static_cast<std::size_t>(y) * w + x] = j * cols + i;
                }
            }
        }
    }
    // Gaps: through the left wall of some cells, and through the bottom wall of others.
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < cols; ++i) {
            const int gap = 1 + static_cast<int>(rng() % 6);
            const bool vertical = rng() % 2;
            if (i == 0 || j == 0 || rng() % 3 == 0)
                continue;
            const int len = vertical ? ys[j + 1] - ys[j] : xs[i + 1] - xs[i];
            const int at = 6 + static_cast<int>(rng() % std::max(len - gap - 12, 1));
            for (int g = 0; g < gap; ++g) {
                for (int k = 0; k < 3; ++k) {
                    const int x = vertical ? xs[i] + k : xs[i] + at + g;
                    const int y = vertical ? ys[j] + at + g : ys[j] + k;
                    if ((vertical ? k < thick[i] : k < thick[cols + j]) && IsLine(t, x, y)) {
                        Ink(t, x, y, 0);
                        // A gap pixel belongs to no known cell.
                        c.cell[static_cast<std::size_t>(y) * w + x] = -2;
                    }
                }
            }
        }
    }
    return c;
}

TEST(GapClosing, GeneratedCellsWithCutGapsEachStayOneRegion) {
    AppContext ctx;
    for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        const Cells c = GeneratedCells(seed);
        RegionMap map;
        map.Build(*c.raster, kThreshold, 0, GapSettings{6, 12});
        ExpectWholeMap(map, *c.raster);
        std::map<int, int> regionOfCell, cellOfRegion;
        int cells = 0;
        for (std::size_t k = 0; k < c.cell.size(); ++k) {
            const int cell = c.cell[k];
            if (cell < 0)
                continue;
            const int id = map.Ids()[k];
            cells += regionOfCell.emplace(cell, id).second;
            EXPECT_EQ(regionOfCell[cell], id) << "seed " << seed << ": cell " << cell << " split";
            cellOfRegion.emplace(id, cell);
            EXPECT_EQ(cellOfRegion[id], cell) << "seed " << seed << ": region " << id << " spans two cells";
            if (HasFailure())
                return;
        }
        EXPECT_EQ(map.RegionCount(), cells) << "seed " << seed;
        map.Build(*c.raster, kThreshold, 0, GapSettings::Off());
        EXPECT_LT(map.RegionCount(), cells) << "seed " << seed << ": the gaps leak without gap closing";
    }
}

TEST(LineThickening, MatchesTheDiskAroundEveryLinePixel) {
    AppContext ctx;
    std::mt19937 rng(7);
    const int w = 131, h = 37; // more than two words a row, not a whole number of them
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(w) * h);
    for (auto& a : alpha)
        a = rng() % 40 == 0 ? 255 : 0;
    PixelBits open, core;
    open.SetOpen(alpha.data(), w, h, 1, w, 191);
    LineThickening thickening;
    for (int r : {0, 1, 2, 3, 5, 8}) {
        thickening.Apply(open, r, core);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                bool near = false;
                for (int qy = std::max(y - r, 0); qy <= std::min(y + r, h - 1) && !near; ++qy)
                    for (int qx = std::max(x - r, 0); qx <= std::min(x + r, w - 1) && !near; ++qx)
                        near = alpha[qy * w + qx] > 191 && (qx - x) * (qx - x) + (qy - y) * (qy - y) <= r * r;
                ASSERT_EQ(core.Test(x, y), !near) << "r " << r << " at " << x << "," << y;
            }
            for (int x = w; x < core.WordsPerRow() * 64; ++x)
                ASSERT_FALSE(core.Test(x, y)) << "bit past the width";
        }
    }
}

TEST(GapSettings, DefaultsScaleWithTheOutline) {
    EXPECT_EQ(GapSettings::DefaultFor(2048, 2048), (GapSettings{6, 12}));
    EXPECT_EQ(GapSettings::DefaultFor(1024, 768), (GapSettings{3, 3}));
    EXPECT_EQ(GapSettings::DefaultFor(6, 6), GapSettings::Off());
    EXPECT_EQ(GapSettings::WithGap(40, 2048, 2048).gapWidth, GapSettings::MaxGap);
    EXPECT_EQ(GapSettings::WithGap(0, 2048, 2048), GapSettings::Off());
}

} // namespace
