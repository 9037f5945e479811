// Rendering of vector pictures into textures, and the size rule.

#include "catalogue/TextureManager.h"
#include "engine/core/AppContext.h"

#include <gtest/gtest.h>

using namespace tintora;

namespace {
// Builds an SVG w by h units in size, with a stroked frame and a filled disc in the centre. The
// disc's radius is a quarter of the shorter side, so clear space is left between it and the frame.
Ref<Sprite> VectorSprite(int w, int h) {
    // Each arg() call fills every occurrence of the lowest-numbered marker left, so the calls must
    // stay in the order %1 to %5.
    const QByteArray svg =
        QString(R"(<svg xmlns="http://www.w3.org/2000/svg" width="%1" height="%2" viewBox="0 0 %1 %2">)"
                R"(<rect x="0" y="0" width="%1" height="%2" fill="none" stroke="black" stroke-width="4"/>)"
                R"(<circle cx="%3" cy="%4" r="%5" fill="black"/></svg>)")
            .arg(w)
            .arg(h)
            .arg(w / 2)
            .arg(h / 2)
            .arg(std::min(w, h) / 4)
            .toUtf8();
    return Sprite::CreateVector(svg);
}

// The rectangle may be larger than the 1x1 texture behind it, because the size rule is only asked
// about the rectangle's proportions.
Ref<Sprite> SizedSprite(float w, float h) {
    return Sprite::Create(Texture2D::Create(1, 1), {0.f, 0.f, w, h}, {0.5f, 0.5f}, 100.f);
}
} // namespace

TEST(TextureManagerBuild, VectorPicturesRenderAt450OnTheLongerSide) {
    AppContext ctx;
    auto& store = TextureManager::I();
    struct Case {
        int w, h, expectW, expectH;
    } cases[] = {{200, 100, 450, 225}, {100, 200, 225, 450}, {300, 300, 450, 450}};
    for (const auto& c : cases) {
        auto texture = store.BuildTexture(VectorSprite(c.w, c.h), "preview");
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->Width(), c.expectW) << c.w << "x" << c.h;
        EXPECT_EQ(texture->Height(), c.expectH) << c.w << "x" << c.h;
        EXPECT_EQ(texture->GetName(), "preview");
        EXPECT_EQ(texture->wrapMode, WrapMode::Clamp);
        EXPECT_EQ(texture->filterMode, FilterMode::Trilinear);
        // The disc in the middle is drawn opaque, the space between it and the frame is clear.
        EXPECT_EQ(texture->GetPixel32(c.expectW / 2, c.expectH / 2).a, 255);
        // At 450x225 this is x = 66: the frame's inner edge is near 4.5 and the disc begins near
        // 169, so the pixel lies between them.
        EXPECT_EQ(texture->GetPixel32(c.expectW / 8 + 10, c.expectH / 2).a, 0);
        // Half of the stroke falls inside the picture, at least 3 pixels after scaling, so pixel 1
        // is covered.
        EXPECT_GT(texture->GetPixel32(1, 1).a, 0); // the frame's edge
    }
    EXPECT_FALSE(store.BuildTexture(nullptr, "none"));
}

TEST(TextureManagerBuild, RasterSpritesRenderTheirRectangleUpright) {
    AppContext ctx;
    auto source = Texture2D::Create(4, 2);
    source->SetPixel32(0, 0, {255, 0, 0, 255}); // bottom-left red, the rest clear
    auto sprite = Sprite::Create(source, {0.f, 0.f, 4.f, 2.f}, {0.5f, 0.5f});
    // A 4x2 sprite at size 8 becomes 8x4, so each source pixel covers a 2x2 block. Rendered upside
    // down, the red block would start at row 2 instead of row 0.
    TextureManager::TextureSize() = 8;
    // Point filtering keeps the red exact; blending with the clear neighbours could change it.
    TextureManager::I().FilterMode = FilterMode::Point;
    auto texture = TextureManager::I().BuildTexture(sprite, "r");
    ASSERT_EQ(texture->Width(), 8);
    ASSERT_EQ(texture->Height(), 4);
    EXPECT_EQ(texture->filterMode, FilterMode::Point);
    EXPECT_EQ(texture->GetPixel32(0, 0), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(texture->GetPixel32(7, 3).a, 0);
}

TEST(TextureManagerBuild, SizeRuleRoundsHalvesToEven) {
    AppContext ctx;
    struct Case {
        float w, h;
        int size, expectW, expectH;
    } cases[] = {
        {2.f, 1.f, 450, 450, 225}, {1.f, 2.f, 450, 225, 450},
        {5.f, 5.f, 450, 450, 450}, {3.f, 4.f, 6, 4, 6}, // 4.5 -> 4
        {3.f, 4.f, 2, 2, 2},                            // 1.5 -> 2
        {1.f, 4.f, 10, 2, 10},                          // 2.5 -> 2
        {7.f, 0.f, 300, 300, 300},                      // no height: square
        {0.f, 0.f, 120, 120, 120},
    };
    for (const auto& c : cases) {
        // No case expects -1, so a side left unwritten fails the check.
        int w = -1, h = -1;
        TextureManager::ComputeTextureDimensionsFromBounds(*SizedSprite(c.w, c.h), c.size, w, h);
        EXPECT_EQ(w, c.expectW) << c.w << "x" << c.h << " at " << c.size;
        EXPECT_EQ(h, c.expectH) << c.w << "x" << c.h << " at " << c.size;
    }
    // Switched off only after the table, whose cases rely on the ratio. Without it both sides take
    // the full size.
    TextureManager::KeepTextureAspectRatio() = false;
    int w = 0, h = 0;
    TextureManager::ComputeTextureDimensionsFromBounds(*SizedSprite(200.f, 100.f), 450, w, h);
    EXPECT_EQ(w, 450);
    EXPECT_EQ(h, 450);
}
