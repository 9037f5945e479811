/*
 * Runs ColoringBookOutline::Apply on small textures and compares the bytes it leaves in a
 * caller-owned alpha buffer with values known beforehand. MakeRig places a target renderer and an
 * outline renderer under one parent; a test may then move the outline or swap its sprite before
 * calling Apply with the target, a buffer and a raster size. The placement cases take their values
 * from Expected, which redoes the mapping and sampling in float, while the other tests use results
 * worked out by hand. Apply blends into what the buffer already holds, so each test sets its
 * contents first.
 */
#include "painting/ColoringBookOutline.h"

#include "engine/core/AppContext.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace tintora;

namespace {

// Noise in the alpha channel makes neighbouring texels differ, so a sample taken at a slightly
// wrong place shows up. The same seed gives the same std::mt19937 sequence everywhere, which keeps
// failures repeatable.
Ref<Texture2D> AlphaTexture(int w, int h, std::uint32_t seed, WrapMode wrap) {
    auto tex = Texture2D::Create(w, h, TextureFormat::RGBA32);
    std::mt19937 rng(seed);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            tex->SetPixel32(x, y, Color32(0, 0, 0, static_cast<std::uint8_t>(rng() % 256)));
    }
    tex->wrapMode = wrap;
    return tex;
}

// With one pixel per unit and a centred pivot, a 13 x 9 texture covers x from -6.5 to 6.5 and y
// from -4.5 to 4.5 in local units.
Ref<Sprite> WholeSprite(const Ref<Texture2D>& tex) {
    return Sprite::Create(tex,
                          {0.f, 0.f, static_cast<float>(tex->Width()), static_cast<float>(tex->Height())},
                          {0.5f, 0.5f}, 1.f);
}

struct Rig {
    Ref<SpriteRenderer> target;
    Ref<GameObject> outlineObject;
    Ref<ColoringBookOutline> outline;
};

// A picture renderer of `targetPixels` and an outline renderer showing `tex`, both under
// one parent.
Rig MakeRig(const Ref<Texture2D>& tex, Vec2 targetPixels) {
    Rig rig;
    auto parent = GameObject::Create("surface");
    auto targetTex = Texture2D::Create(static_cast<int>(targetPixels.x), static_cast<int>(targetPixels.y));
    rig.target = GameObject::Create("paint", parent)->AddComponent<SpriteRenderer>();
    rig.target->sprite = WholeSprite(targetTex);
    rig.outlineObject = GameObject::Create("outline", parent);
    rig.outlineObject->AddComponent<SpriteRenderer>()->sprite = WholeSprite(tex);
    rig.outline = rig.outlineObject->AddComponent<ColoringBookOutline>();
    return rig;
}

// The raster pixel written out with the engine's float bilinear sample at the pixel centre.
std::vector<float> Expected(const Rig& rig, const Texture2D& tex, PixelSize size) {
    std::vector<float> out(size.x * size.y, 0.f);
    const Rect tb = rig.target->LocalBounds();
    const Affine2D tw = rig.target->gameObject().LocalToWorld();
    // Three corners fix an affine map: p0 is the raster's origin, and px - p0 and py - p0 are its
    // full edges, rotation and scale included.
    const Vec2 p0 = tw.Map({tb.x, tb.y}), px = tw.Map({tb.xMax(), tb.y}), py = tw.Map({tb.x, tb.yMax()});
    const Affine2D m = rig.outlineObject->LocalToWorld().Inverted();
    const Rect rb = rig.outlineObject->GetComponent<SpriteRenderer>()->LocalBounds();
    const Vec2 o = m.Map(p0);
    // A step is a difference of points, so it goes through MapVector, without the translation. For
    // 13 units over 17 raster pixels it is about 0.765 units.
    const Vec2 sx = m.MapVector((px - p0) / static_cast<float>(size.x));
    const Vec2 sy = m.MapVector((py - p0) / static_cast<float>(size.y));
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // The half steps land on the pixel's centre, and subtracting the bounds' corner makes
            // q start from 0. In the SameRectangle case x = 0 gives q.x = 0.38 and u = 0.029.
            // Pixels whose u or v leaves [0, 1) keep their initial 0.
            const Vec2 q = (o - Vec2{rb.x, rb.y}) + sy * (y + 0.5f) + sx * (x + 0.5f);
            const float u = q.x / rb.width, v = q.y / rb.height;
            if (u >= 0.f && u < 1.f && v >= 0.f && v < 1.f)
                out[y * size.x + x] = tex.GetPixelBilinear(u, v).a;
        }
    }
    return out;
}

struct PlacementCase {
    const char* name;
    Vec2 targetPixels;
    Vec3 outlinePosition;
    float outlineRotation;
    Vec2 outlineScale;
    WrapMode wrap;
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

class OutlinePlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(OutlinePlacement, SamplesLikeTheFloatBilinear) {
    AppContext ctx;
    const PlacementCase& c = GetParam();
    auto tex = AlphaTexture(13, 9, 42, c.wrap);
    Rig rig = MakeRig(tex, c.targetPixels);
    rig.outlineObject->transform().localPosition = c.outlinePosition;
    rig.outlineObject->transform().localRotationZ = c.outlineRotation;
    rig.outlineObject->transform().localScale = {c.outlineScale.x, c.outlineScale.y, 1.f};
    const PixelSize size{17, 11};
    std::vector<std::uint8_t> alpha(size.x * size.y, 0);
    rig.outline->Apply(*rig.target, alpha.data(), size);
    const auto expected = Expected(rig, *tex, size);
    for (int k = 0; k < size.x * size.y; ++k)
        ASSERT_NEAR(alpha[k] / 255.f, expected[k], 1.5f / 255.f)
            << "pixel " << k % size.x << "," << k / size.x;
}

// The first two cases differ only in wrap mode, which matters within half a texel of the border: a
// sample at q.x = 0.38 lies before the first texel centre at 0.5.
INSTANTIATE_TEST_SUITE_P(
    Placements, OutlinePlacement,
    ::testing::Values(PlacementCase{"SameRectangle", {13, 9}, {}, 0.f, {1, 1}, WrapMode::Repeat},
                      PlacementCase{"SameRectangleClamped", {13, 9}, {}, 0.f, {1, 1}, WrapMode::Clamp},
                      PlacementCase{
                          "SmallerAndOffset", {26, 18}, {3.f, -2.f, 0}, 0.f, {0.7f, 0.6f}, WrapMode::Clamp},
                      PlacementCase{"Rotated", {13, 9}, {1.f, 0.f, 0}, 30.f, {0.8f, 0.8f}, WrapMode::Repeat}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Two layers of 128 / 255 give 1 - (1 - 0.502)^2, about 0.752. Taking the larger value would leave
// 0.502 and adding would reach 1, so 0.75 tells the three apart.
TEST(ColoringBookOutline, OverlappingOutlinesCombineAsOneMinusProductOfGaps) {
    AppContext ctx;
    auto half = Texture2D::Create(4, 4, TextureFormat::Alpha8);
    half->Fill(Color32(0, 0, 0, 128));
    Rig rig = MakeRig(half, {4, 4});
    auto second = GameObject::Create("second");
    second->AddComponent<SpriteRenderer>()->sprite = WholeSprite(half);
    auto secondOutline = second->AddComponent<ColoringBookOutline>();

    std::vector<std::uint8_t> alpha(16, 0);
    rig.outline->Apply(*rig.target, alpha.data(), {4, 4});
    secondOutline->Apply(*rig.target, alpha.data(), {4, 4});
    for (std::uint8_t a : alpha)
        EXPECT_NEAR(a / 255.f, 0.75f, 1.5f / 255.f);
}

TEST(ColoringBookOutline, SameSizeOutlineIsCopiedExactly) {
    AppContext ctx;
    // A one-pixel line of full alpha stays one pixel of full alpha: line art must not thin
    // out below the masker's threshold.
    auto line = Texture2D::Create(6, 6, TextureFormat::Alpha8);
    for (int y = 0; y < 6; ++y)
        line->Data()[y * 6 + 2] = 255;
    // A partial value at row 0, column 5 must also come through unchanged, neither raised to full
    // alpha nor dropped.
    line->Data()[5] = 191;
    Rig rig = MakeRig(line, {6, 6});
    std::vector<std::uint8_t> alpha(36, 0);
    rig.outline->Apply(*rig.target, alpha.data(), {6, 6});
    EXPECT_EQ(std::vector<std::uint8_t>(line->Data(), line->Data() + 36), alpha);
}

TEST(ColoringBookOutline, SamplesFromUZeroButNotAtUOne) {
    AppContext ctx;
    auto solid = Texture2D::Create(4, 4, TextureFormat::Alpha8);
    solid->Fill(Color32(0, 0, 0, 255));
    solid->wrapMode = WrapMode::Clamp;
    // The target spans x in [-4, 4); the 4 wide outline spans [-2.5, 1.5), so the centre of
    // raster pixel x falls at uv.x = (x - 1) / 4: x = 1 is uv 0, x = 5 is uv 1.
    Rig rig = MakeRig(solid, {8, 4});
    rig.outlineObject->transform().localPosition = {-0.5f, 0.f, 0.f};
    std::vector<std::uint8_t> alpha(8 * 4, 0);
    rig.outline->Apply(*rig.target, alpha.data(), {8, 4});
    // x = 0 lies at u = -0.25, outside. x = 5 lies exactly at u = 1, which the half-open range
    // excludes; these positions are exact in binary floating point, so the edge does not hang on
    // rounding.
    const std::uint8_t expectedRow[8] = {0, 255, 255, 255, 255, 0, 0, 0};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(alpha[y * 8 + x], expectedRow[x]) << x << "," << y;
    }
}

TEST(ColoringBookOutline, WithoutSpriteNothingIsDrawn) {
    AppContext ctx;
    auto solid = Texture2D::Create(4, 4, TextureFormat::Alpha8);
    solid->Fill(Color32(0, 0, 0, 255));
    Rig rig = MakeRig(solid, {4, 4});
    rig.outlineObject->GetComponent<SpriteRenderer>()->sprite.Reset();
    // The fill of 7 tells an untouched buffer from one that was cleared to 0.
    std::vector<std::uint8_t> alpha(16, 7);
    rig.outline->Apply(*rig.target, alpha.data(), {4, 4});
    for (std::uint8_t a : alpha)
        EXPECT_EQ(a, 7);
}

TEST(ColoringBookOutline, VectorSpriteIsRasterisedOnceAndReused) {
    AppContext ctx;
    const QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" viewBox="0 0 8 8">
        <rect x="0" y="0" width="4" height="8" fill="black"/></svg>)";
    auto vector = Sprite::CreateVector(svg, {}, {0.5f, 0.5f}, 1.f);
    ASSERT_TRUE(vector);
    auto placeholder = Texture2D::Create(8, 8);
    Rig rig = MakeRig(placeholder, {8, 8});
    rig.outlineObject->GetComponent<SpriteRenderer>()->sprite = vector;
    std::vector<std::uint8_t> alpha(64, 0);
    rig.outline->Apply(*rig.target, alpha.data(), {8, 8});
    // Left half black in the SVG (top-down) is the left half of the raster too.
    EXPECT_EQ(alpha[3 * 8 + 1], 255);
    EXPECT_EQ(alpha[3 * 8 + 6], 0);
    // A fresh zeroed buffer is needed because a second Apply into the first one would blend with
    // its result.
    std::vector<std::uint8_t> again(64, 0);
    rig.outline->Apply(*rig.target, again.data(), {8, 8});
    EXPECT_EQ(again, alpha);
}

} // namespace
