// A bucket fill with a gradient swatch shows the gradient once across the region it fills,
// whatever the region's size, instead of tiling the swatch over the whole picture.

#include "BrushTestStage.h"
#include "TestRasters.h"
#include "base/ColorPackList.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tintora;
using namespace tintora::brushtest;

namespace {

Ref<Texture2D> OceanSwatch() {
    const auto palettes = ColorPackList::I();
    if (!palettes)
        return {};
    for (const auto& pack : palettes->gradientPacks) {
        if (pack && pack->name == "Ocean" && !pack->colors.empty())
            return pack->colors.front()->texture;
    }
    return {};
}

float Distance(Color32 a, Color32 b) {
    return std::hypot(float(a.r) - float(b.r), float(a.g) - float(b.g), float(a.b) - float(b.b));
}

} // namespace

// A wide region and a narrow one either side of a line: along each region's diagonal, top
// left to bottom right as the swatch shows it, the Ocean swatch runs once from its first
// colour (#2193B0) at the corners to its second (#6DD5ED) in the middle, moving away from
// the first colour all the way to the middle.
TEST(GradientFill, ABucketGradientSpansItsRegionOnce) {
    AppContext ctx;
    constexpr int W = 480, H = 240;
    BrushStage stage(W, H, tintora::testing::OutlineRaster(tintora::testing::SplitByLine(W, H, 360, 364)));
    const Ref<Texture2D> ocean = OceanSwatch();
    ASSERT_TRUE(ocean);
    BrushStage::Use(BrushType::Bucket);
    BrushManager::I().SetTexture(ocean);
    BrushStage::Tap(BrushStage::Screen(100.f, 100.f));
    BrushStage::Tap(BrushStage::Screen(420.f, 100.f));

    const Color32 first{0x21, 0x93, 0xB0, 255}, second{0x6D, 0xD5, 0xED, 255};
    struct Region {
        int x0, x1;
    };
    for (const Region r : {Region{0, 360}, Region{364, W}}) {
        SCOPED_TRACE(r.x0);
        auto at = [&](float f) {
            const int x = std::clamp(static_cast<int>(r.x0 + f * (r.x1 - r.x0)), r.x0 + 2, r.x1 - 3);
            const int y = std::clamp(static_cast<int>((1.f - f) * H), 2, H - 3);
            return stage.layer->GetPixel32(x, y);
        };
        EXPECT_LT(Distance(at(0.f), first), 24.f);
        EXPECT_LT(Distance(at(1.f), first), 24.f);
        EXPECT_LT(Distance(at(0.5f), second), 24.f);
        float previous = -1.f;
        for (int i = 0; i <= 20; ++i) {
            const float d = Distance(at(0.025f * static_cast<float>(i)), first);
            EXPECT_GE(d, previous - 6.f) << i;
            previous = d;
        }
    }
}

// Only the bucket stretches a swatch, and only a gradient one: patterns keep their scale, and
// brushes paint a gradient at the picture's scale as before.
TEST(GradientFill, OnlyTheBucketsGradientsSpanTheirRegion) {
    AppContext ctx;
    BrushStage stage(64, 64);
    const auto palettes = ColorPackList::I();
    ASSERT_TRUE(palettes && !palettes->texturePacks.empty() &&
                !palettes->texturePacks.front()->colors.empty());
    const Ref<Texture2D> pattern = palettes->texturePacks.front()->colors.front()->texture;
    const Ref<Texture2D> ocean = OceanSwatch();
    ASSERT_TRUE(pattern && ocean);
    BrushManager& brushes = BrushManager::I();
    const auto bucket = brushes.GetBrushInfo(BrushType::Bucket),
               brush = brushes.GetBrushInfo(BrushType::Brush);
    brushes.SetTexture(ocean);
    EXPECT_TRUE(bucket->pen->fitTileToMask);
    EXPECT_FALSE(brush->pen->fitTileToMask);
    brushes.SetTexture(pattern);
    EXPECT_FALSE(bucket->pen->fitTileToMask);
    brushes.SetTexture({});
    EXPECT_FALSE(bucket->pen->fitTileToMask);
}
