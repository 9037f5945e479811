/*
 * Checks how open areas of a raster are counted and labelled, and the line-art steps that depend
 * on them: filling small areas, measuring leaks and turning a rendered picture into an alpha
 * outline. A pixel is line when its alpha is over the threshold, and open pixels join only through
 * a shared side. The small rasters are drawn as text, one character for each pixel.
 */
#include "RegionCounter.h"
#include "AsciiRaster.h"
#include "LineArtRaster.h"

#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

namespace {

struct RegionCase {
    const char* name;
    std::vector<std::string> rows;
    int regions;
};

class RegionCounts : public testing::TestWithParam<RegionCase> {};

TEST_P(RegionCounts, CountsFourConnectedOpenAreasWithTheOutside) {
    EXPECT_EQ(RegionCounter::Count(Raster(GetParam().rows)), GetParam().regions);
}

// The ring in DiagonalGapInRingDoesNotLeak lacks its corner at (3, 3), which meets the inner pixel
// (2, 2) only at a point, so two regions remain. AllLine gives 0 because without open pixels there
// is no outside either. The last argument names each test after its case, so case names must be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    TinyRasters, RegionCounts,
    testing::Values(
        RegionCase{"Blank", {"......", "......", "......"}, 1}, RegionCase{"AllLine", {"###", "###"}, 0},
        RegionCase{
            "ClosedRingHasOutsideAndInside", {"......", ".####.", ".#..#.", ".#..#.", ".####.", "......"}, 2},
        RegionCase{
            "GapInRingJoinsInsideToOutside", {"......", ".####.", ".#..#.", ".#....", ".####.", "......"}, 1},
        // Open pixels that only touch at a corner are separate regions.
        RegionCase{"DiagonalTouchDoesNotJoin", {".#", "#."}, 2},
        RegionCase{"DiagonalGapInRingDoesNotLeak", {".....", ".###.", ".#.#.", ".##..", "....."}, 2},
        // Alpha 191 (0.75) is still open, 192 is line.
        RegionCase{"AlphaAtThresholdIsOpen", {".....", ".aaa.", ".a.a.", ".aaa.", "....."}, 1},
        RegionCase{"AlphaAboveThresholdIsLine", {".....", ".bbb.", ".b.b.", ".bbb.", "....."}, 2},
        RegionCase{"FaintAntialiasedLineDoesNotClose", {".....", ".777.", ".7.7.", ".777.", "....."}, 1},
        RegionCase{"StrongAntialiasedLineCloses", {".....", ".888.", ".8.8.", ".888.", "....."}, 2},
        RegionCase{"TwoClosedCellsSideBySide", {"#######", "#..#..#", "#######"}, 2}),
    [](const testing::TestParamInfo<RegionCase>& testInfo) { return std::string(testInfo.param.name); });

TEST(RegionLabels, MarkLinesAndRegionsThatReachTheBorder) {
    const auto labels = RegionCounter::Label(Raster({".....", ".###.", ".#.#.", ".###.", "....."}));
    ASSERT_EQ(labels.areas.size(), 2u);
    // Labels run row by row on a 5 wide page: entry 6 is (1, 1) on the ring and entry 12 is (2, 2)
    // inside it. The outside area is 25 pixels less 8 of ring and 1 inside, which makes 16.
    EXPECT_EQ(labels.label[0], 0);
    EXPECT_EQ(labels.label[6], -1);
    EXPECT_EQ(labels.label[12], 1);
    EXPECT_EQ(labels.areas[0], 16);
    EXPECT_EQ(labels.areas[1], 1);
    EXPECT_TRUE(labels.touchesBorder[0]);
    EXPECT_FALSE(labels.touchesBorder[1]);
}

TEST(FillSmallRegions, ClosesInsideSpecksButNeverTheOutside) {
    // A 1 x 2 cell and a 5 x 2 cell; only the first is below the limit.
    QImage image = Raster({"#########", "#.#.....#", "#.#.....#", "#########"});
    ASSERT_EQ(RegionCounter::Count(image), 2);
    // The cells hold 2 and 10 open pixels, so a limit of 3 turns only the narrow one into line.
    LineArtRaster::FillSmallRegions(image, 3);
    EXPECT_EQ(RegionCounter::Count(image), 1);
    EXPECT_EQ(qAlpha(image.pixel(1, 1)), 255);
    EXPECT_EQ(qAlpha(image.pixel(4, 1)), 0);

    QImage tiny = Raster({"...", "..."});
    LineArtRaster::FillSmallRegions(tiny, 100);
    EXPECT_EQ(RegionCounter::Count(tiny), 1) << "an outside smaller than the limit stays open";
}

TEST(LeakMeasure, SeesPaintEscapingThroughAGap) {
    // A 40 px ring, 2 px thick, on a 60 px page; the leaking copy has a 2 px gap.
    QImage closed(60, 60, QImage::Format_ARGB32);
    closed.fill(Qt::transparent);
    for (int y = 10; y < 50; ++y) {
        for (int x = 10; x < 50; ++x) {
            if (x < 12 || x >= 48 || y < 12 || y >= 48) {
                closed.setPixel(x, y, qRgba(0, 0, 0, 255));
            }
        }
    }
    // The copy shares its pixels with the closed ring until the first setPixel, which detaches it,
    // so the closed ring stays whole.
    QImage open = closed;
    for (int y = 29; y < 31; ++y) {
        for (int x = 10; x < 12; ++x) {
            open.setPixel(x, y, qRgba(0, 0, 0, 0));
        }
    }
    // The whole ring keeps its 36 x 36 inside apart from the outside. The gap at rows 29 and 30 of
    // the left wall joins the two into one region.
    EXPECT_EQ(LineArtRaster::Measure(closed, 2).leak, 0.0);
    EXPECT_EQ(LineArtRaster::Measure(closed, 2).regions, 2);
    EXPECT_GT(LineArtRaster::Measure(open, 2).leak, 0.95);
    EXPECT_EQ(LineArtRaster::Measure(open, 2).regions, 1);
}

TEST(OutlineConversion, CoverageIsAlphaTimesDarkness) {
    QImage rendered(3, 1, QImage::Format_ARGB32);
    rendered.setPixel(0, 0, qRgba(255, 255, 255, 255)); // white paper: no line
    rendered.setPixel(1, 0, qRgba(0, 0, 0, 128));       // half-covered black line
    rendered.setPixel(2, 0, qRgba(128, 128, 128, 255)); // grey: half a line
    const QImage outline = LineArtRaster::ToOutline(rendered);
    // Worked out for the three pixels: white has no darkness and gives 0, black at alpha 128 keeps
    // 128, and opaque grey 128 gives 255 - 128 = 127.
    EXPECT_EQ(qAlpha(outline.pixel(0, 0)), 0);
    EXPECT_NEAR(qAlpha(outline.pixel(1, 0)), 128, 1);
    EXPECT_NEAR(qAlpha(outline.pixel(2, 0)), 127, 2);
    for (int x = 0; x < 3; ++x) {
        // None of the channels can be negative, so a sum of 0 proves that all three are black.
        EXPECT_EQ(qRed(outline.pixel(x, 0)) + qGreen(outline.pixel(x, 0)) + qBlue(outline.pixel(x, 0)), 0);
    }
}

} // namespace
