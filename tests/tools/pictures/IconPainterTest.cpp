/*
 * Checks how the closed areas of an outline get their palette colours, both in the finished pixels
 * and in the colour index chosen per region. The path is the same each time: a raster drawn as
 * text is labelled into regions, Grow spreads those regions over the line pixels, and
 * ColourRegions works from both results.
 */
#include "IconPainter.h"
#include "AsciiRaster.h"

#include <gtest/gtest.h>

namespace {

const QRgb kRed = qRgb(230, 80, 80);
const QRgb kGreen = qRgb(100, 190, 110);
const QRgb kBlue = qRgb(80, 140, 230);

// Colour of the region under a pixel.
int ColourAt(const std::vector<int>& colours, const RegionCounter::Labels& labels, int x, int y) {
    // Labels are stored row by row: pixel (2, 2) of an 11 wide raster is entry 24. Ask for open
    // pixels only, since a line pixel has label -1, which is no index into the colours.
    return colours[size_t(labels.label[size_t(y) * labels.width + x])];
}

TEST(IconColouring, LargestRegionTakesTheFirstColourAndNeighboursDiffer) {
    // A wide cell and a narrow one side by side, sharing a wall; outside all round.
    const QImage outline = Raster({
        "..........",
        ".########.",
        ".#....#.#.",
        ".#....#.#.",
        ".########.",
        "..........",
    });
    const QImage icon = IconPainter::Paint(outline, {kRed, kGreen, kBlue}, 0, 10);
    ASSERT_EQ(icon.size(), QSize(10, 6));
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "the outside stays transparent";
    EXPECT_EQ(icon.pixel(1, 1), qRgb(0, 0, 0)) << "lines stay black on top";
    // The wide cell has 8 open pixels and the narrow one 2, so they take the first and second
    // palette entries.
    EXPECT_EQ(icon.pixel(3, 2), kRed);
    EXPECT_EQ(icon.pixel(7, 3), kGreen);
}

TEST(IconColouring, AlikeRegionsShareAColourAndTheRestSpreadsThePalette) {
    // Four equal cells placed symmetrically about the centre, a larger cell between them.
    const QImage outline = Raster({
        "...........",
        ".###...###.",
        ".#.#...#.#.",
        ".###...###.",
        "...#####...",
        "...#...#...",
        "...#####...",
        ".###...###.",
        ".#.#...#.#.",
        ".###...###.",
        "...........",
    });
    const RegionCounter::Labels labels = RegionCounter::Label(outline);
    const std::vector<int> colours = IconPainter::ColourRegions(labels, IconPainter::Grow(labels), 3);
    EXPECT_EQ(colours[size_t(labels.label[0])], -1) << "the outside";
    const int corner = ColourAt(colours, labels, 2, 2);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{8, 2}, {2, 8}, {8, 8}}) {
        EXPECT_EQ(ColourAt(colours, labels, x, y), corner) << x << "," << y;
    }
    // One corner cell has 1 open pixel against 3 in the middle cell, but the four alike cells add
    // up to 4.
    EXPECT_EQ(corner, 0) << "together the four cells are the largest";
    EXPECT_EQ(ColourAt(colours, labels, 5, 5), 1) << "the next region takes an unused colour";
}

TEST(IconColouring, LinePixelsTakeTheNearestRegion) {
    const RegionCounter::Labels labels = RegionCounter::Label(Raster({"..###..", "..###..", "..###.."}));
    const std::vector<int32_t> grown = IconPainter::Grow(labels);
    // Column 2 is one step from the left area and three from the right one. Column 3 is two steps
    // from both, so it only has to get some region.
    EXPECT_EQ(grown[2], grown[0]);
    EXPECT_EQ(grown[4], grown[6]);
    EXPECT_NE(grown[2], grown[4]);
    EXPECT_GE(grown[3], 0);
}

} // namespace
