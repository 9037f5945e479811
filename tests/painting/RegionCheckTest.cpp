/*
 * Runs RunRegionCheck on small pictures written into a temporary folder and checks its return
 * code, the text on its two streams and the map image it can write. Write puts the input files in
 * place, and two helpers draw and encode the PNGs whose rasters fix the expected pixel counts. A
 * run that counts every picture returns 0, one that meets an unreadable file returns 1, and a call
 * with unusable arguments returns 2.
 */
#include "painting/RegionCheck.h"

#include "TestRasters.h"
#include "engine/core/AppContext.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <sstream>

using namespace tintora;
using tintora::testing::OutlineRaster;

namespace {

// The QFile closes as the function returns, which flushes the bytes, so the path can be read
// straight away. The file lasts as long as the caller's QTemporaryDir.
std::string Write(const QTemporaryDir& dir, const char* name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path.toStdString();
}

// Of the 36 pixels 12 are wall, which leaves 20 outside and 4 inside: the largest and smallest
// sizes the tests expect.
QByteArray RingPng() {
    // Line pixels are opaque black, open pixels transparent.
    auto ring = OutlineRaster({"......", ".####.", ".#..#.", ".#..#.", ".####.", "......"});
    auto rgba = Texture2D::Create(6, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            rgba->SetPixel32(x, y, Color32(0, 0, 0, ring->Data()[y * 6 + x]));
    return rgba->EncodeToPNG();
}

TEST(RegionCheck, OneLinePerPicture) {
    AppContext ctx;
    QTemporaryDir dir;
    const std::string png = Write(dir, "ring.png", RingPng());
    // Two closed shapes on an open page: outside, inside the square, inside the circle.
    const std::string svg = Write(dir, "shapes.SVG", R"(<svg xmlns="http://www.w3.org/2000/svg"
        width="100" height="100" viewBox="0 0 100 100">
        <rect x="10" y="10" width="30" height="30" fill="none" stroke="black" stroke-width="3"/>
        <circle cx="70" cy="70" r="15" fill="none" stroke="black" stroke-width="3"/></svg>)");
    std::ostringstream out, err;
    // Results come in argument order, one line per file. The second name ends in upper-case .SVG
    // and is still read as a drawing.
    EXPECT_EQ(RunRegionCheck({png, svg}, {}, out, err), 0);
    const std::string text = out.str();
    const std::size_t newline = text.find('\n');
    ASSERT_NE(newline, std::string::npos);
    EXPECT_EQ(text.substr(0, newline + 1), png + ": 6x6, 2 regions (smallest 4 px, largest 20 px)\n");
    const std::string second = text.substr(newline + 1);
    // rfind with position 0 matches only at the start, so this is a prefix test: the raster size
    // and region count are fixed, the region sizes are not.
    EXPECT_EQ(second.rfind(svg + ": 2048x2048, 3 regions (smallest ", 0), 0u) << second;
    EXPECT_TRUE(err.str().empty()) << err.str();
}

TEST(RegionCheck, UnreadableFilesAreReportedAndTheRestCounted) {
    AppContext ctx;
    QTemporaryDir dir;
    const std::string bad = Write(dir, "notes.png", "not an image");
    const std::string png = Write(dir, "ring.png", RingPng());
    const std::string missing = dir.filePath("missing.png").toStdString();
    std::ostringstream out, err;
    // The readable picture stands between two that fail, so stopping at the first failure would
    // leave out empty. The failures still turn the result into 1.
    EXPECT_EQ(RunRegionCheck({bad, png, missing}, {}, out, err), 1);
    EXPECT_EQ(out.str(), png + ": 6x6, 2 regions (smallest 4 px, largest 20 px)\n");
    EXPECT_NE(err.str().find(bad + ": "), std::string::npos);
    EXPECT_NE(err.str().find(missing + ": cannot read the file"), std::string::npos);
}

TEST(RegionCheck, BadUsage) {
    std::ostringstream out, err;
    EXPECT_EQ(RunRegionCheck({}, {}, out, err), 2);
    EXPECT_NE(err.str().find("usage"), std::string::npos);
    EXPECT_EQ(RunRegionCheck({"a.png", "b.png"}, {.mapFile = "map.png"}, out, err), 2)
        << "a map is of one picture";
}

// Bottom row first: a box with a two-pixel gap in its bottom side, on a page wide enough
// around it that the outside stays one region when the gap is closed.
QByteArray GappedPng() {
    // The 13x11 page has 143 pixels, 22 of them wall, so 121 are open. The box holds 7 x 3 = 21 of
    // these; the gap is at x 7 and 8 of row 3.
    auto ring = OutlineRaster({".............", ".............", ".............", "...####..###.",
                               "...#.......#.", "...#.......#.", "...#.......#.", "...#########.",
                               ".............", ".............", "............."});
    auto rgba = Texture2D::Create(ring->Width(), ring->Height());
    for (int y = 0; y < ring->Height(); ++y)
        for (int x = 0; x < ring->Width(); ++x)
            rgba->SetPixel32(x, y, Color32(0, 0, 0, ring->Data()[y * ring->Width() + x]));
    return rgba->EncodeToPNG();
}

TEST(RegionCheck, GapWidthChosenAndTheMapWritten) {
    AppContext ctx;
    QTemporaryDir dir;
    const std::string png = Write(dir, "gapped.png", GappedPng());
    std::ostringstream out, err;
    // A 10-pixel picture's default gap width rounds to 0: the ring leaks.
    EXPECT_EQ(RunRegionCheck({png}, {}, out, err), 0);
    // The three runs append to the same stream, so the expected text below is three lines joined.
    EXPECT_EQ(RunRegionCheck({png}, {.gap = 0}, out, err), 0);
    const std::string mapFile = dir.filePath("map.png").toStdString();
    EXPECT_EQ(RunRegionCheck({png}, {.gap = 2, .mapFile = mapFile}, out, err), 0);
    // Closed at width 2, the gap pixels go to the outside (the region below them).
    EXPECT_EQ(out.str(), png + ": 13x11, 1 regions (smallest 121 px, largest 121 px)\n" + png +
                             ": 13x11, 1 regions (smallest 121 px, largest 121 px)\n" + png +
                             ": 13x11, 2 regions (smallest 21 px, largest 100 px)\n");
    EXPECT_TRUE(err.str().empty()) << err.str();

    const QImage map(QString::fromStdString(mapFile));
    ASSERT_EQ(map.format(), QImage::Format_Grayscale16);
    ASSERT_EQ(map.size(), QSize(13, 11));
    // QImage counts rows from the top, the raster from the bottom: yFromTop 7 is raster row 10 - 7
    // = 3, the side with the gap. The cast to 16-bit ids holds only for the format asserted above.
    auto at = [&](int x, int yFromTop) {
        return reinterpret_cast<const quint16*>(map.constScanLine(yFromTop))[x];
    };
    EXPECT_EQ(at(0, 0), 1) << "top row: the outside";
    EXPECT_EQ(at(3, 3), 0) << "the box's top side";
    EXPECT_EQ(at(5, 5), 2) << "inside the box";
    EXPECT_EQ(at(7, 7), 1) << "the gap in the bottom side";
}

} // namespace
