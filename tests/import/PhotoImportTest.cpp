// A photo becomes a line drawing whose regions follow the detail setting, counted as a
// painting of it counts them.

#include "OutlineMeasures.h"
#include "ScanMaker.h"
#include "import/PictureDecoder.h"
#include "import/PictureImporter.h"

#include <gtest/gtest.h>

using namespace tintora;
using namespace tintora::test;

// One generated photo is imported three times with nothing but the detail changed, so a difference
// in region counts comes from that setting. The kind is left unset, which makes the importer's own
// guess part of what is tested.
TEST(PhotoImport, RegionsFollowTheDetailSetting) {
    EnsureGuiApp();
    const DecodedPicture decoded = PictureDecoder::DecodeBytes(Jpeg(PhotoLike(1600, 1200), 90));
    ASSERT_TRUE(decoded.Ok());
    const PictureImporter importer(decoded);
    EXPECT_EQ(importer.GuessedKind(), ImportKind::Photo);

    const ImportedOutline least = importer.Import({.kind = std::nullopt, .detail = 30});
    const ImportedOutline middle = importer.Import({.kind = std::nullopt, .detail = 150});
    const ImportedOutline most = importer.Import({.kind = std::nullopt, .detail = 600});
    ASSERT_EQ(least.kind, ImportKind::Photo);
    // The 4:3 shape survives the enlargement: 2048 * 1200 / 1600 = 1536.
    EXPECT_EQ(least.outline.width, 2048);
    EXPECT_EQ(least.outline.height, 1536);
    const int fewest = PaintingRegions(least.outline);
    const int some = PaintingRegions(middle.outline);
    const int many = PaintingRegions(most.outline);
    // The detail is a target rather than an exact count: 30 may give up to twice as many regions,
    // 600 may fall a third short but not go over, and 150 just has to land between the two.
    EXPECT_GE(fewest, 30);
    EXPECT_LE(fewest, 60);
    EXPECT_GT(some, fewest);
    EXPECT_GT(many, some);
    EXPECT_GE(many, 400);
    EXPECT_LE(many, 600);
    // HasFailure also sees the non-fatal EXPECT failures above, so the pictures are written when a
    // count was wrong and a passing run leaves no files.
    if (::testing::Test::HasFailure()) {
        least.outline.ToImage().save("/tmp/import-photo-30.png");
        most.outline.ToImage().save("/tmp/import-photo-600.png");
        std::cerr << "saved /tmp/import-photo-{30,600}.png\n";
    }
}

// The smaller size must not change the division into regions: with 100 regions in the full import,
// the preview may report 90 to 110.
TEST(PhotoImport, PreviewHasTheImportsRegionsAtItsSize) {
    EnsureGuiApp();
    const PictureImporter importer(PictureDecoder::FromImage(PhotoLike(1600, 1200, 11)));
    const ImportOptions options{.kind = ImportKind::Photo, .detail = 100};
    const ImportedOutline preview = importer.Preview(options);
    EXPECT_EQ(preview.outline.width, 512);
    EXPECT_EQ(preview.outline.height, 384);
    const ImportedOutline full = importer.Import(options);
    // The same regions, cut from the same reduced picture.
    EXPECT_NEAR(preview.regions, full.regions, full.regions * 0.1);
}
