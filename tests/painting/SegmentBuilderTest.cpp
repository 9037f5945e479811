/*
 * Checks how SegmentBuilder turns an outline's alpha into horizontal runs of open pixels, links
 * runs that overlap in adjacent rows and gathers linked runs into numbered segments. BuildSegments
 * leaves its result in the current AppContext, so each test creates a context first, builds, and
 * then reads the result through static getters; another build replaces what they return. Boxes and
 * Runs copy that result into plain values that can be compared across builds. Hand-drawn rasters
 * pin down numbering, thresholds and pool reuse, while ReferenceBuild gives the expected result
 * for random ones.
 */
#include "painting/SegmentBuilder.h"

#include "TestRasters.h"
#include "engine/core/AppContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <tuple>

using namespace tintora;
using tintora::testing::OutlineRaster;

namespace {

// The max sides are exclusive and count is the number of open pixels, not the box's area: the
// ring's outside spans 6 x 6 but counts 20.
struct Box {
    int minX, minY, maxX, maxY, count;
    bool operator==(const Box&) const = default;
};

std::vector<Box> Boxes() {
    std::vector<Box> out;
    for (int i = 0; i < SegmentBuilder::GetSegmentCount(); ++i) {
        const Segment& s = SegmentBuilder::GetSegment(i);
        out.push_back({s.MinX, s.MinY, s.MaxX, s.MaxY, s.Count});
    }
    return out;
}

// Each tuple is row, first x and the x just past the run, so a run's length is the third value
// minus the second.
std::vector<std::tuple<int, int, int>> Runs() {
    std::vector<std::tuple<int, int, int>> out;
    for (const Line& l : SegmentBuilder::GetLines())
        out.emplace_back(l.Y, l.MinX, l.MaxX);
    return out;
}

struct RasterCase {
    const char* name;
    std::vector<std::string> rows; // bottom row first
    std::vector<Box> segments;     // in numbering order
};

// GoogleTest finds this overload by argument type and prints the case's name in failure messages
// instead of the struct's raw bytes.
void PrintTo(const RasterCase& c, std::ostream* os) {
    *os << c.name;
}

class SegmentsOfRaster : public ::testing::TestWithParam<RasterCase> {};

TEST_P(SegmentsOfRaster, NumberingBoundsAndCounts) {
    AppContext ctx;
    // The texture is a temporary that ends with this statement, so what Boxes() reads next has to
    // live in the context's state, not in the raster.
    SegmentBuilder::BuildSegments(*OutlineRaster(GetParam().rows), 0.75f);
    EXPECT_EQ(Boxes(), GetParam().segments);
}

INSTANTIATE_TEST_SUITE_P(
    Rasters, SegmentsOfRaster,
    ::testing::Values(
        RasterCase{
            "FullyOpen", {"......", "......", "......", "......", "......", "......"}, {{0, 0, 6, 6, 36}}},
        RasterCase{"FullyOpaque", {"######", "######", "######", "######", "######", "######"}, {}},
        // The outside reaches the bottom row, so it is numbered before the inside.
        RasterCase{"Ring",
                   {"......", ".####.", ".#..#.", ".#..#.", ".####.", "......"},
                   {{0, 0, 6, 6, 20}, {2, 2, 4, 4, 4}}},
        // Open areas meeting only at a corner are two regions.
        RasterCase{"DiagonalTouch",
                   {"..####", "..####", "##..##", "##..##", "######", "######"},
                   {{0, 0, 2, 2, 4}, {2, 2, 4, 4, 4}}},
        // Arms joined only further up: links go down as well as up.
        RasterCase{"UShape",
                   {"#.##.#", "#.##.#", "#....#", "######", "......", "......"},
                   {{1, 0, 5, 3, 8}, {0, 4, 6, 6, 12}}},
        // Numbered by lowest row, then leftmost start: the right area starts lower.
        RasterCase{"LowestRowFirst",
                   {"####..", "..##..", "..##..", "######", "......", "......"},
                   {{4, 0, 6, 3, 6}, {0, 1, 2, 3, 4}, {0, 4, 6, 6, 12}}},
        RasterCase{"TwoPixelLineBetweenRegions",
                   {"..##..", "..##..", "..##..", "..##..", "..##..", "..##.."},
                   {{0, 0, 2, 6, 12}, {4, 0, 6, 6, 12}}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(SegmentBuilder, UShapeRunsLinksAndCollectionOrder) {
    AppContext ctx;
    SegmentBuilder::BuildSegments(*OutlineRaster({"#.##.#", "#.##.#", "#....#", "######"}), 0.75f);

    using R = std::tuple<int, int, int>;
    EXPECT_EQ(Runs(), (std::vector<R>{{0, 1, 2}, {0, 4, 5}, {1, 1, 2}, {1, 4, 5}, {2, 1, 5}}));

    const Line& joined = SegmentBuilder::GetLine(4);
    ASSERT_EQ(SegmentBuilder::Dns(joined).size(), 2u);
    // Addresses are compared, not values: a link list is a view of the run pool itself. That works
    // because the runs touching one run from an adjacent row are neighbours in the pool.
    EXPECT_EQ(&SegmentBuilder::Dns(joined)[0], &SegmentBuilder::GetLine(2));
    EXPECT_EQ(&SegmentBuilder::Dns(joined)[1], &SegmentBuilder::GetLine(3));
    EXPECT_TRUE(SegmentBuilder::Ups(joined).empty());
    ASSERT_EQ(SegmentBuilder::Ups(SegmentBuilder::GetLine(1)).size(), 1u);
    EXPECT_EQ(&SegmentBuilder::Ups(SegmentBuilder::GetLine(1))[0], &SegmentBuilder::GetLine(3));

    // Work list: each run's Ups then Dns, each list walked from its last element.
    ASSERT_EQ(SegmentBuilder::GetSegmentCount(), 1);
    // Run 0 adds 2, and 2 adds 4. Run 4 has Dns {2, 3}; read from the back it adds 3 and skips 2,
    // which is already taken. Run 3 then adds 1.
    const auto order = SegmentBuilder::SegmentLines(SegmentBuilder::GetSegment(0));
    EXPECT_EQ(std::vector<int>(order.begin(), order.end()), (std::vector<int>{0, 2, 4, 3, 1}));
    for (const Line& l : SegmentBuilder::GetLines())
        EXPECT_TRUE(l.Used);
}

TEST(SegmentBuilder, AlphaAroundTheThreshold) {
    AppContext ctx;
    // 191/255 is just below 0.75, 192/255 just above.
    auto tex = Texture2D::Create(6, 1, TextureFormat::Alpha8);
    // With 192 and 255 as line, the open pixels are x 0 and 1, x 3 and x 5, which gives three
    // runs.
    const std::uint8_t alpha[6] = {0, 191, 192, 191, 255, 191};
    std::copy(alpha, alpha + 6, tex->Data());
    SegmentBuilder::BuildSegments(*tex, 0.75f);
    using R = std::tuple<int, int, int>;
    EXPECT_EQ(Runs(), (std::vector<R>{{0, 0, 2}, {0, 3, 4}, {0, 5, 6}}));

    // The same through RGBA pixels, where alpha is the fourth byte.
    auto rgba = Texture2D::Create(6, 1, TextureFormat::RGBA32);
    // The colour bytes are all 255, above the cutoff, so reading any byte but the fourth would
    // make every pixel line and leave no runs.
    for (int x = 0; x < 6; ++x)
        rgba->SetPixel32(x, 0, Color32(255, 255, 255, alpha[x]));
    SegmentBuilder::BuildSegments(*rgba, 0.75f);
    EXPECT_EQ(Runs(), (std::vector<R>{{0, 0, 2}, {0, 3, 4}, {0, 5, 6}}));

    // The cutoff is the highest alpha byte that still counts as open. At 255 every pixel is open;
    // at -1 none is, since no byte is that low.
    EXPECT_EQ(SegmentBuilder::OpenAlphaCutoff(0.75f), 191);
    EXPECT_EQ(SegmentBuilder::OpenAlphaCutoff(1.f), 255);
    EXPECT_EQ(SegmentBuilder::OpenAlphaCutoff(-0.1f), -1);
    EXPECT_EQ(SegmentBuilder::OpenAlphaCutoff(std::numeric_limits<float>::quiet_NaN()), -1);
}

TEST(SegmentBuilder, FloatRasterThresholdIsInclusiveAndNaNIsLine) {
    AppContext ctx;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Exactly 0.75 is open and the value just above it is line. NaN at x 3 has to end the run
    // begun at x 2, or the second run would reach x 5.
    std::vector<Color> px = {{0, 0, 0, 0.75f}, {0, 0, 0, 0.7500001f}, {0, 0, 0, 0.f},
                             {0, 0, 0, nan},   {0, 0, 0, 0.5f},       {0, 0, 0, 1.f}};
    SegmentBuilder::BuildSegments(px, 6, 1, 0.75f);
    using R = std::tuple<int, int, int>;
    EXPECT_EQ(Runs(), (std::vector<R>{{0, 0, 1}, {0, 2, 3}, {0, 4, 5}}));
}

TEST(SegmentBuilder, TextureWithoutAlphaIsAllLine) {
    AppContext ctx;
    auto tex = Texture2D::Create(6, 6, TextureFormat::RGB24);
    SegmentBuilder::BuildSegments(*tex, 0.75f);
    EXPECT_EQ(SegmentBuilder::GetLineCount(), 0);
    EXPECT_EQ(SegmentBuilder::GetSegmentCount(), 0);
}

TEST(SegmentBuilder, RebuildIsIdenticalAndPoolsOnlyGrow) {
    AppContext ctx;
    auto ring = OutlineRaster({"......", ".####.", ".#..#.", ".#..#.", ".####.", "......"});
    SegmentBuilder::BuildSegments(*ring, 0.75f);
    const auto runs = Runs();
    const auto boxes = Boxes();
    // This is a reference to the context's live state, so it shows the pools as they stand after
    // each later build.
    auto& pools = ctx.Slot<SegmentBuilder::State>();
    const Line* linePool = pools.lines.data();
    const std::size_t lineCapacity = pools.lines.size();

    SegmentBuilder::BuildSegments(*ring, 0.75f);
    EXPECT_EQ(Runs(), runs);
    EXPECT_EQ(Boxes(), boxes);
    EXPECT_EQ(pools.lines.data(), linePool) << "a rebuild of the same size reuses the pool";

    SegmentBuilder::BuildSegments(*OutlineRaster({"##", "##"}), 0.75f);
    EXPECT_EQ(SegmentBuilder::GetSegmentCount(), 0);
    // An all-line raster needs no runs, yet the pools keep their entries, the two segments of the
    // ring included. The getters' counts, not the pool sizes, tell how much of a pool is in use.
    EXPECT_EQ(pools.lines.size(), lineCapacity);
    EXPECT_EQ(pools.segments.size(), 2u);
}

TEST(SegmentBuilder, PoolsBelongToTheContext) {
    AppContext outer;
    SegmentBuilder::BuildSegments(*OutlineRaster({"......", ".####.", ".#..#.", ".####."}), 0.75f);
    {
        AppContext inner;
        // The inner context is current from its construction and starts with no segments. When it
        // goes, the outer one is current again with its two segments untouched.
        EXPECT_EQ(SegmentBuilder::GetSegmentCount(), 0);
        SegmentBuilder::BuildSegments(*OutlineRaster({"......"}), 0.75f);
        EXPECT_EQ(SegmentBuilder::GetSegmentCount(), 1);
    }
    EXPECT_EQ(SegmentBuilder::GetSegmentCount(), 2);
}

// The straightforward form of the build: every pair of runs of adjacent rows compared,
// per-run link lists. The fast build must give exactly the same runs, links and segments.
struct ReferenceBuild {
    struct Run {
        int y, minX, maxX;
        std::vector<int> ups, dns;
        bool used = false;
    };
    std::vector<Run> runs;
    std::vector<std::vector<int>> segmentRuns;
    std::vector<Box> boxes;

    // Pixels with alpha up to cutoff are open. Runs are stored row by row from y 0, left to right,
    // and a run's index in that order is its identity in the links and segments.
    ReferenceBuild(const std::vector<std::uint8_t>& alpha, int w, int h, int cutoff) {
        int prevFirst = 0, prevEnd = 0;
        for (int y = 0; y < h; ++y) {
            const int first = static_cast<int>(runs.size());
            for (int x = 0; x < w; ++x) {
                if (alpha[y * w + x] > cutoff)
                    continue;
                // The test for x == 0 comes first because the index before a row's first pixel
                // belongs to the previous row, and a run must not carry over from there.
                if (x == 0 || alpha[y * w + x - 1] > cutoff)
                    runs.push_back({y, x, x});
                runs.back().maxX = x + 1;
            }
            const int end = static_cast<int>(runs.size());
            for (int a = prevFirst; a < prevEnd; ++a) {
                for (int b = first; b < end; ++b) {
                    // Both comparisons are strict and maxX is exclusive, so runs 0..2 and 2..4
                    // touch only at a corner and stay unlinked, as 2 < 2 fails. Since a and b both
                    // ascend, each link list ends up ordered left to right.
                    if (runs[b].minX < runs[a].maxX && runs[a].minX < runs[b].maxX) {
                        runs[a].ups.push_back(b);
                        runs[b].dns.push_back(a);
                    }
                }
            }
            // A row without runs leaves an empty range here, so the runs below and above it are
            // never compared.
            prevFirst = first;
            prevEnd = end;
        }
        // The first unused run is the lowest and then leftmost of its segment, so taking seeds in
        // index order yields the segment numbering.
        for (int k = 0; k < static_cast<int>(runs.size()); ++k) {
            if (runs[k].used)
                continue;
            std::vector<int> work{k};
            runs[k].used = true;
            // The count starts at 0 because the loop below visits the seed as well and adds its
            // width there.
            Box box{runs[k].minX, runs[k].y, runs[k].maxX, runs[k].y + 1, 0};
            // work grows while it is walked, so it is indexed: an iterator could be invalidated by
            // push_back. Runs are marked used when queued, not when visited, so none is queued
            // twice.
            for (std::size_t i = 0; i < work.size(); ++i) {
                const Run r = runs[work[i]];
                box = {std::min(box.minX, r.minX), std::min(box.minY, r.y), std::max(box.maxX, r.maxX),
                       std::max(box.maxY, r.y + 1), box.count + r.maxX - r.minX};
                for (const auto* list : {&r.ups, &r.dns}) {
                    // The walk from the back decides the order of segmentRuns, which is compared
                    // element by element with SegmentLines. A forward walk would find the same
                    // segments in another order.
                    for (auto it = list->rbegin(); it != list->rend(); ++it) {
                        if (!runs[*it].used) {
                            runs[*it].used = true;
                            work.push_back(*it);
                        }
                    }
                }
            }
            segmentRuns.push_back(work);
            boxes.push_back(box);
        }
    }
};

std::vector<int> Indices(std::span<const Line> lines) {
    std::vector<int> out;
    // The loop variable must stay a reference: the index is the distance of the run's address from
    // the start of the pool, and a copy would have an unrelated address.
    for (const Line& l : lines)
        out.push_back(static_cast<int>(&l - SegmentBuilder::GetLines().data()));
    return out;
}

TEST(SegmentBuilder, MatchesTheStraightforwardBuildOnRandomRasters) {
    AppContext ctx;
    // One generator with a fixed seed feeds all 18 rasters in turn, so adding or reordering a
    // width or density changes the rasters that follow.
    std::mt19937 rng(12345);
    // Widths around the 64-pixel chunk size, densities from sparse to mostly line.
    for (int w : {1, 7, 63, 64, 65, 130}) {
        for (double density : {0.1, 0.45, 0.8}) {
            const int h = 23;
            std::bernoulli_distribution isLine(density);
            // The two ranges meet at the cutoff, so the values 191 and 192 can both turn up, on
            // opposite sides of it.
            std::uniform_int_distribution<int> low(0, 191), high(192, 255);
            std::vector<std::uint8_t> alpha(w * h);
            for (auto& a : alpha)
                a = static_cast<std::uint8_t>(isLine(rng) ? high(rng) : low(rng));
            auto tex = Texture2D::Create(w, h, TextureFormat::Alpha8);
            std::copy(alpha.begin(), alpha.end(), tex->Data());
            SegmentBuilder::BuildSegments(*tex, 0.75f);

            // 191 is the byte cutoff that belongs to the 0.75 threshold above; the two have to
            // change together.
            const ReferenceBuild ref(alpha, w, h, 191);
            SCOPED_TRACE(::testing::Message() << "width " << w << " density " << density);
            // The count is asserted before the loop because the loop indexes ref.runs with the
            // builder's run numbers.
            ASSERT_EQ(SegmentBuilder::GetLineCount(), static_cast<int>(ref.runs.size()));
            for (int k = 0; k < SegmentBuilder::GetLineCount(); ++k) {
                const Line& l = SegmentBuilder::GetLine(k);
                const auto& r = ref.runs[k];
                ASSERT_EQ(std::make_tuple(l.Y, l.MinX, l.MaxX), std::make_tuple(r.y, r.minX, r.maxX)) << k;
                ASSERT_EQ(Indices(SegmentBuilder::Ups(l)), r.ups) << k;
                ASSERT_EQ(Indices(SegmentBuilder::Dns(l)), r.dns) << k;
            }
            // Equal boxes also mean equal segment counts, which keeps the index into
            // ref.segmentRuns below within range.
            ASSERT_EQ(Boxes(), ref.boxes);
            for (int i = 0; i < SegmentBuilder::GetSegmentCount(); ++i) {
                const auto lines = SegmentBuilder::SegmentLines(SegmentBuilder::GetSegment(i));
                ASSERT_EQ(std::vector<int>(lines.begin(), lines.end()), ref.segmentRuns[i]) << i;
            }
        }
    }
}

} // namespace
