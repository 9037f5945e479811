/*
 * Exercises the rasterizer alone by building a dab by hand, applying it to a small tiled surface
 * and reading pixels back. The dab carries a matrix that maps pixel offsets from its centre to
 * stamp units, and the colour, opacity, blend mode and optional textures decide what lands on each
 * pixel. Later tests reuse one dab and change a field or two between calls, so the order of those
 * assignments matters. Apply also returns the rectangle it changed, which is checked together with
 * the number of tiles the surface had to allocate.
 */
#include "engine/paint/DabRasterizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace tintora;

namespace {

// A round dab of `radius` pixels centred on pixel (x, y).
PaintDab Round(float x, float y, float radius, Color32 color, DecalBlendMode mode = DecalBlendMode::Normal) {
    PaintDab d;
    // Pixel centres lie at half coordinates, so pixel 20 is centred at 20.5. Without the half the
    // dab would cover one side more than the other.
    d.centerX = x + 0.5f;
    d.centerY = y + 0.5f;
    // Scales pixel offsets so that the rim is at distance 1: with radius 10, an offset of 6 pixels
    // becomes 0.6 and one of 11 becomes 1.1, outside.
    d.a = d.d = 1.f / radius;
    d.b = d.c = 0.f;
    d.color = color;
    d.blendMode = mode;
    return d;
}

Color32 At(const TiledSurface& s, int x, int y) {
    return s.GetPixel(x, y);
}

} // namespace

TEST(DabRasterizer, BlendModesOnOnePixel) {
    const struct {
        const char* name;
        Color32 under;
        Color32 paint;
        float opacity;
        DecalBlendMode mode;
        // Colour is stored unpremultiplied: red at half opacity over nothing keeps 255 in its red
        // channel and only alpha drops to 128. Multiply works per channel, so 128 over 128 gives
        // 128 * 128 / 255, about 64.
        Color32 expected;
    } cases[] = {
        {"normal opaque", {0, 0, 255, 255}, {255, 0, 0, 255}, 1.f, DecalBlendMode::Normal, {255, 0, 0, 255}},
        {"normal half opacity",
         {0, 0, 255, 255},
         {255, 0, 0, 255},
         0.5f,
         DecalBlendMode::Normal,
         {128, 0, 127, 255}},
        {"normal over transparent",
         {0, 0, 0, 0},
         {255, 0, 0, 255},
         0.5f,
         DecalBlendMode::Normal,
         {255, 0, 0, 128}},
        {"erase full", {10, 20, 30, 255}, {255, 255, 255, 255}, 1.f, DecalBlendMode::Erase, {0, 0, 0, 0}},
        {"erase half keeps colour",
         {200, 100, 50, 255},
         {255, 255, 255, 255},
         0.5f,
         DecalBlendMode::Erase,
         {200, 100, 50, 127}},
        {"multiply darkens",
         {255, 128, 255, 255},
         {128, 128, 0, 255},
         1.f,
         DecalBlendMode::Multiply,
         {128, 64, 0, 255}},
        {"multiply over transparent paints",
         {0, 0, 0, 0},
         {128, 128, 0, 255},
         1.f,
         DecalBlendMode::Multiply,
         {128, 128, 0, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TiledSurface s(4, 4, c.under);
        DabRasterizer r;
        // The dab is centred at (1.5, 1.5) with radius 1, so pixel (3, 3) is two radii away on
        // both axes and has to keep the colour beneath.
        PaintDab d = Round(1, 1, 1.f, c.paint, c.mode);
        d.opacity = c.opacity;
        r.Apply(s, d, nullptr);
        const Color32 got = At(s, 1, 1);
        // Half of 255 is 127.5, so a tolerance of 1 accepts rounding either way.
        EXPECT_NEAR(got.r, c.expected.r, 1);
        EXPECT_NEAR(got.g, c.expected.g, 1);
        EXPECT_NEAR(got.b, c.expected.b, 1);
        EXPECT_NEAR(got.a, c.expected.a, 1);
        EXPECT_EQ(At(s, 3, 3), c.under) << "outside the dab";
    }
}

TEST(DabRasterizer, RoundDabIsSymmetricAndSoftensWithHardness) {
    TiledSurface hard(40, 40, {0, 0, 0, 0}), soft(40, 40, {0, 0, 0, 0});
    DabRasterizer r;
    PaintDab d = Round(20, 20, 10.f, {255, 0, 0, 255});
    r.Apply(hard, d, nullptr);
    d.hardness = 0.2f;
    r.Apply(soft, d, nullptr);
    // Running to 12 passes the rim at 10, so symmetry is checked on the edge and just outside it
    // as well as inside.
    for (int k = 0; k <= 12; ++k) {
        EXPECT_EQ(At(hard, 20 + k, 20).a, At(hard, 20 - k, 20).a) << k;
        EXPECT_EQ(At(hard, 20, 20 + k).a, At(hard, 20 + k, 20).a) << k;
    }
    EXPECT_EQ(At(hard, 26, 20).a, 255);
    EXPECT_EQ(At(hard, 31, 20).a, 0);
    EXPECT_EQ(At(soft, 20, 20).a, 255);
    // At 6 pixels out of 10 the soft dab is already fading, while the hard one above is still at
    // 255 there.
    EXPECT_LT(At(soft, 26, 20).a, 160);
    EXPECT_GT(At(soft, 26, 20).a, At(soft, 28, 20).a);
}

TEST(DabRasterizer, ShapeTextureAlphaShapesTheStampAndRotates) {
    // A 2 x 2 shape whose left column is opaque: the stamp paints its left half.
    const std::uint8_t shape[2 * 2] = {255, 0, 255, 0};
    TiledSurface s(20, 20, {0, 0, 0, 0});
    DabRasterizer r;
    PaintDab d = Round(10, 10, 8.f, {255, 0, 0, 255});
    // Moves the centre from the middle of a pixel to the border between pixels 9 and 10, so the
    // split between the shape's two columns falls between pixels and none straddles it.
    d.centerX = d.centerY = 10.f;
    d.shape = {shape, 2, 2, 1, 0};
    r.Apply(s, d, nullptr);
    // Pixel 3 is at (3.5 - 10) / 8 = -0.81, in the left column. Pixel 16 mirrors it at +0.81, and
    // row 1 is at -1.06, past the edge of the square.
    EXPECT_EQ(At(s, 3, 10).a, 255);
    EXPECT_EQ(At(s, 16, 10).a, 0);
    EXPECT_EQ(At(s, 10, 1).a, 0) << "nothing outside the decal's square";

    // Turned by 90 degrees the opaque half is the bottom one.
    TiledSurface turned(20, 20, {0, 0, 0, 0});
    // With a at zero, c feeds the vertical offset into the stamp's horizontal axis: pixel (10, 3)
    // has offset -6.5, which becomes -0.81 and lands in the opaque left column.
    d.a = 0.f, d.c = 1.f / 8.f, d.b = -1.f / 8.f, d.d = 0.f;
    r.Apply(turned, d, nullptr);
    EXPECT_EQ(At(turned, 10, 3).a, 255);
    EXPECT_EQ(At(turned, 10, 16).a, 0);
}

TEST(DabRasterizer, TileTextureIsAnchoredToThePicture) {
    // 2 x 1 texture: red then blue, tiled 8 times across a 16-pixel layer (a texel a pixel).
    const std::uint8_t tile[2 * 4] = {255, 0, 0, 255, 0, 0, 255, 255};
    TiledSurface a(16, 4, {0, 0, 0, 0}), b(16, 4, {0, 0, 0, 0});
    DabRasterizer r;
    // A radius of 100 covers the whole layer from either position, so a difference between the two
    // can only come from how the tile is placed.
    PaintDab d = Round(0, 0, 100.f, {255, 255, 255, 255});
    d.tile = {tile, 2, 1, 4, 3};
    d.tilingScale = {8.f, 1.f};
    r.Apply(a, d, nullptr);
    d.centerX = 9.f; // another stamp position: same colours on the same pixels
    r.Apply(b, d, nullptr);
    for (int x = 0; x < 16; ++x)
        EXPECT_EQ(At(a, x, 1), At(b, x, 1)) << x;
    // Eight repeats of two texels over 16 pixels put red on even columns and blue on odd ones.
    EXPECT_EQ(At(a, 0, 1), Color32(255, 0, 0, 255));
    EXPECT_EQ(At(a, 3, 1), Color32(0, 0, 255, 255));
    EXPECT_EQ(At(a, 14, 1), Color32(255, 0, 0, 255));
}

TEST(DabRasterizer, SmudgeDragsPaintFromThePreviousStamp) {
    TiledSurface s(32, 8, {0, 0, 0, 0});
    DabRasterizer r;
    r.Apply(s, Round(4, 4, 3.f, {255, 0, 0, 255}), nullptr);
    PaintDab smudge = Round(10, 4, 3.f, {0, 0, 0, 255}, DecalBlendMode::Smudge);
    r.Apply(s, smudge, nullptr);
    EXPECT_EQ(At(s, 10, 4).a, 0) << "without a previous stamp there is nothing to drag";
    smudge.hasSmudgeSource = true;
    // The source lies 6 pixels to the left, so pixel 10 reads pixel 4, the centre of the red dab.
    smudge.smudgeOffsetX = -6;
    smudge.opacity = 0.5f;
    r.Apply(s, smudge, nullptr);
    EXPECT_EQ(At(s, 10, 4).r, 255);
    EXPECT_NEAR(At(s, 10, 4).a, 128, 1);
    EXPECT_EQ(At(s, 4, 4), Color32(255, 0, 0, 255)) << "the source stays";
}

TEST(DabRasterizer, ReturnsTheChangedRectangleAndSkipsUntouchedTiles) {
    const int t = TiledSurface::TileSize;
    TiledSurface s(4 * t, 4 * t, {0, 0, 0, 0});
    DabRasterizer r;
    const RectInt changed = r.Apply(s, Round(t + 5, t + 5, 3.f, {255, 0, 0, 255}), nullptr);
    // The rim runs from t + 2.5 to t + 8.5, which touches pixels t + 2 to t + 8, seven on each
    // axis. They all lie in one tile, hence the single allocation.
    EXPECT_EQ(changed, (RectInt{t + 2, t + 2, 7, 7}));
    EXPECT_EQ(s.AllocatedTileCount(), 1u);
    // A dab whose mask is empty where it lands changes nothing.
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(16 * t * t), 0);
    // Centred where four tiles meet, so allocating before looking at the mask would show up in the
    // tile count.
    PaintDab masked = Round(3 * t, 3 * t, 10.f, {255, 0, 0, 255});
    masked.mask = {mask.data(), 4 * t, 4 * t, 1, 0};
    EXPECT_TRUE(r.Apply(s, masked, nullptr).IsEmpty());
    EXPECT_EQ(s.AllocatedTileCount(), 1u);
}
