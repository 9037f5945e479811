// Degraded scans of the catalogue's own pictures come back as their outlines: straight, with
// the lines where they were and as many regions as a painting of the original would have.

#include "OutlineMeasures.h"
#include "ScanMaker.h"
#include "import/PictureDecoder.h"
#include "import/PictureImporter.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tintora;
using namespace tintora::test;

namespace {

// The name becomes part of the test's name and of the file names saved on failure, so keep it
// unique and limited to letters and digits.
struct ScanCase {
    const char* name;
    const char* picture;
    double tilt;
};

// GoogleTest finds this by argument lookup and prints the name in messages; without it a case
// would show up as raw bytes.
void PrintTo(const ScanCase& c, std::ostream* os) {
    *os << c.name;
}

class DegradedScan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(DegradedScan, ComesBackAsItsOutline) {
    EnsureGuiApp();
    const QImage original = CataloguePicture(GetParam().picture);
    ASSERT_FALSE(original.isNull()) << GetParam().picture;
    ScanOptions options;
    options.tiltDegrees = GetParam().tilt;
    const Scan scan = ScanOf(original, options);

    const DecodedPicture decoded = PictureDecoder::DecodeBytes(scan.jpeg);
    ASSERT_TRUE(decoded.Ok());
    const PictureImporter importer(decoded);
    EXPECT_EQ(importer.GuessedKind(), ImportKind::LineArt);
    // Default options leave the choice of kind to the importer, so the result should agree with
    // the guess above.
    const ImportedOutline made = importer.Import({});
    ASSERT_EQ(made.kind, ImportKind::LineArt);
    EXPECT_EQ(std::max(made.outline.width, made.outline.height), 2048);
    // Upright again: the page's edge gave the tilt.
    EXPECT_TRUE(made.frame.edgeFound);
    // The sign counts too: a scan tilted by -2 must be reported as about -2, not 2.
    EXPECT_NEAR(made.frame.tiltDegrees, GetParam().tilt, 0.05);

    // The truth is drawn through the importer's own mapping, so its choice of crop and scale costs
    // nothing. Lines that do not sit where that mapping says do lower the score.
    const OutlineRaster truth = InFrameOf(made, original, scan.outlineToScan);
    const double iou = TolerantIoU(LineMask(made.outline), LineMask(truth), truth.width, truth.height);
    EXPECT_GE(iou, 0.85);
    const int expected = PaintingRegions(truth);
    const int found = PaintingRegions(made.outline);
    // The margin is relative: 200 expected regions would allow 190 to 210.
    EXPECT_NEAR(found, expected, expected * 0.05) << "regions of the original: " << expected;
    // True after a failed EXPECT as well, so a poor match leaves both images to compare. A failed
    // ASSERT returns before reaching this.
    if (::testing::Test::HasFailure()) {
        const QString stem = QString("/tmp/import-%1").arg(GetParam().name);
        made.outline.ToPaperImage().save(stem + "-found.png");
        truth.ToPaperImage().save(stem + "-truth.png");
        std::cerr << "saved " << stem.toStdString() << "-{found,truth}.png (IoU " << iou << ")\n";
    }
}

INSTANTIATE_TEST_SUITE_P(CataloguePictures, DegradedScan,
                         ::testing::Values(ScanCase{"Cat", "Pictures/animals/cat.png", 2.0},
                                           ScanCase{"Mandala", "Pictures/mandalas/mandala_03.png", 2.0},
                                           ScanCase{"Hamburger", "Pictures/food/hamburger.png", -2.0},
                                           ScanCase{"TiltedMost", "Pictures/vehicles/bus.png", 5.0}),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace

namespace {

// A scan filling the whole frame shows no page edge: the tilt comes from the lines lining up.
TEST(DegradedScanWithoutEdges, StraightensByTheLines) {
    EnsureGuiApp();
    const QImage original = CataloguePicture("Pictures/patterns/quilt.png");
    ASSERT_FALSE(original.isNull());
    ScanOptions options;
    options.tiltDegrees = 3.0;
    // Above 1 the page is larger than the frame, which pushes its edges out of sight.
    options.pageShare = 1.15;
    const Scan scan = ScanOf(original, options);
    const ImportedOutline made = PictureImporter(PictureDecoder::DecodeBytes(scan.jpeg)).Import({});
    EXPECT_FALSE(made.frame.edgeFound);
    // The tolerance is twice the one used when a page edge gives the tilt.
    EXPECT_NEAR(made.frame.tiltDegrees, 3.0, 0.1);
    const OutlineRaster truth = InFrameOf(made, original, scan.outlineToScan);
    EXPECT_GE(TolerantIoU(LineMask(made.outline), LineMask(truth), truth.width, truth.height), 0.85);
}

} // namespace
