#include "painting/RegionMap.h"

#include "RegionRows.h"
#include "TestRasters.h"
#include "engine/core/AppContext.h"
#include "painting/SegmentBuilder.h"

#include <gtest/gtest.h>

#include <random>

using namespace tintora;
using tintora::testing::IdRows;
using tintora::testing::OutlineRaster;

namespace {

RegionMap MapOf(const std::vector<std::string>& rows, int feather) {
    auto tex = OutlineRaster(rows);
    SegmentBuilder::BuildSegments(*tex, 0.75f);
    RegionMap map;
    map.Build(tex->Width(), tex->Height(), feather);
    return map;
}

struct FeatherCase {
    const char* name;
    std::vector<std::string> raster;
    int feather;
    std::vector<std::string> ids;
};

void PrintTo(const FeatherCase& c, std::ostream* os) {
    *os << c.name;
}

class FeatherOfRaster : public ::testing::TestWithParam<FeatherCase> {};

TEST_P(FeatherOfRaster, RegionIds) {
    AppContext ctx;
    EXPECT_EQ(IdRows(MapOf(GetParam().raster, GetParam().feather)), GetParam().ids);
}

INSTANTIATE_TEST_SUITE_P(
    Rasters, FeatherOfRaster,
    ::testing::Values(
        FeatherCase{"NoFeatherKeepsLines", {"..##..", "..##..", "..##.."}, 0, {"110022", "110022", "110022"}},
        // A two-pixel line: its left pixel joins the left region, its right pixel the right.
        FeatherCase{"TwoPixelLineSplits", {"..##..", "..##..", "..##.."}, 1, {"111222", "111222", "111222"}},
        // Three pixels wide: the middle is reached only by a second pass, from the left.
        FeatherCase{"ThreeWideOnePass", {"..###.", "..###."}, 1, {"111022", "111022"}},
        FeatherCase{"ThreeWideTwoPasses", {"..###.", "..###."}, 2, {"111122", "111122"}},
        // (1,1): left is line, right region 2, below region 1 -> right wins; (0,1) has only
        // region 1 below. (1,2) sits above (1,1), which is filled in the same pass: stays 0.
        FeatherCase{"RightBeatsBelow", {"..####", "##....", "######"}, 1, {"111222", "122222", "002222"}},
        // A line pixel with only a region above takes it.
        FeatherCase{
            "AboveWhenNothingElse", {"######", "######", "......"}, 1, {"000000", "111111", "111111"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The feather written out pixel by pixel: a fill is stored negated so it does not spread in
// the same pass, then the signs are cleared.
std::vector<int> ReferenceFeather(std::vector<int> ids, int w, int h, int feather) {
    auto at = [&](int x, int y) { return x < 0 || y < 0 || x >= w || y >= h ? 0 : ids[y * w + x]; };
    for (int pass = 0; pass < feather; ++pass) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (ids[y * w + x] != 0)
                    continue;
                for (int n : {at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)}) {
                    if (n >= 1) {
                        ids[y * w + x] = -n;
                        break;
                    }
                }
            }
        }
        for (int& v : ids)
            v = v < 0 ? -v : v;
    }
    return ids;
}

TEST(RegionMap, FeatherMatchesThePixelByPixelPassesOnRandomRasters) {
    AppContext ctx;
    std::mt19937 rng(777);
    for (double density : {0.3, 0.6, 0.85}) {
        const int w = 37, h = 29;
        std::bernoulli_distribution isLine(density);
        std::vector<std::string> rows(h, std::string(w, '.'));
        for (auto& r : rows) {
            for (char& c : r)
                c = isLine(rng) ? '#' : '.';
        }
        const RegionMap unfeathered = MapOf(rows, 0);
        const std::vector<int> base(unfeathered.Ids().begin(), unfeathered.Ids().end());
        for (int feather : {1, 2, 3}) {
            const RegionMap map = MapOf(rows, feather);
            const auto expected = ReferenceFeather(base, w, h, feather);
            ASSERT_EQ(std::vector<int>(map.Ids().begin(), map.Ids().end()), expected)
                << "density " << density << " feather " << feather;
            // Boxes hold every pixel of their region.
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const int id = map.GetSegment(x, y);
                    if (id >= 1) {
                        const RectInt b = map.RegionBounds(id);
                        ASSERT_TRUE(x >= b.x && x < b.xMax() && y >= b.y && y < b.yMax());
                    }
                }
            }
        }
    }
}

TEST(RegionMap, OutsideTheMapIsLine) {
    AppContext ctx;
    const RegionMap map = MapOf({"...", "..."}, 1);
    EXPECT_EQ(map.GetSegment(-1, 0), 0);
    EXPECT_EQ(map.GetSegment(0, -1), 0);
    EXPECT_EQ(map.GetSegment(3, 0), 0);
    EXPECT_EQ(map.GetSegment(0, 2), 0);
    EXPECT_EQ(map.GetSegment(2, 1), 1);
}

TEST(RegionMap, FillMaskMarksExactlyTheRegion) {
    AppContext ctx;
    const RegionMap map = MapOf({"......", ".####.", ".#..#.", ".#..#.", ".####.", "......"}, 1);
    for (int id : {1, 2}) {
        std::vector<std::uint8_t> clear(36, 0), dirty(36, 7);
        map.FillMask(id, clear.data(), true);
        map.FillMask(id, dirty.data(), false);
        for (int k = 0; k < 36; ++k) {
            const std::uint8_t want = map.Ids()[k] == id ? 255 : 0;
            ASSERT_EQ(clear[k], want) << id << " " << k;
            ASSERT_EQ(dirty[k], want) << id << " " << k;
        }
    }
    // Wide enough for the 16-pixel blocks.
    std::vector<std::string> wide(3, std::string(40, '.'));
    wide[1][20] = '#';
    wide[0][20] = '#';
    wide[2][20] = '#';
    const RegionMap wideMap = MapOf(wide, 0);
    std::vector<std::uint8_t> alpha(120, 9);
    wideMap.FillMask(2, alpha.data(), false);
    for (int k = 0; k < 120; ++k)
        ASSERT_EQ(alpha[k], k % 40 > 20 ? 255 : 0) << k;
}

} // namespace
