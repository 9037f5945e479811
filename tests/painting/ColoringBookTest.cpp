/*
 * Drives a ColoringBook and checks the scale and position that fit it into a screen shape, the
 * size it takes from its outline sprite, the life of its outline raster, and the copies it makes
 * of the paint. The alignment tests use the camera from MakeCamera; the raster and copy tests
 * start from a Surface, a book with a paint layer and an outline child. The raster is either built
 * from active outlines or installed by the caller, and the composed copy draws it over the paint
 * in the composite material's colour.
 */
#include "painting/ColoringBook.h"

#include "TestRasters.h"
#include "engine/core/AppContext.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/paint/DecalCommand.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/PaintableTextureRenderer.h"
#include "painting/ColoringBookOutline.h"
#include "painting/VectorOutlineCapture.h"

#include <gtest/gtest.h>

using namespace tintora;
using tintora::testing::OutlineRaster;

namespace {

// A camera of 100 screen pixels per world unit, screen (500, 500) at the world origin.
Ref<Camera> MakeCamera() {
    auto camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->orthographicSize = 5.f;
    camera->SetViewSize(1000, 1000);
    return camera;
}

struct AlignCase {
    const char* name;
    Rect shape;
    PixelSize size;
    float scale;
    Vec2 position;
};

void PrintTo(const AlignCase& c, std::ostream* os) {
    *os << c.name;
}

class Alignment : public ::testing::TestWithParam<AlignCase> {};

// The scale is the smaller of the width and height ratios: WideShapeSquarePicture has 4 / 100 =
// 0.04 and 2 / 100 = 0.02, so 0.02. The position is the shape's centre: screen (300, 200) is 200
// and 300 pixels short of (500, 500), hence (-2, -3).
TEST_P(Alignment, FitsThePictureIntoTheShape) {
    AppContext ctx;
    const AlignCase& c = GetParam();
    auto surface = GameObject::Create("ColoringBook")->AddComponent<ColoringBook>();
    surface->SetWorldCamera(MakeCamera());
    surface->SetShape(ScreenShape::Create(c.shape));
    surface->SetOutlineSize(c.size);
    auto paint = GameObject::Create("Paint", surface->GetGameObjectRef())->AddComponent<SpriteRenderer>();
    paint->sprite = Sprite::Create(Texture2D::Create(50, 25), {0, 0, 50, 25}, {0.5f, 0.5f});
    surface->SetPaintableRenderer(paint);

    surface->UpdateAlignment();
    const auto& t = surface->transform();
    EXPECT_FLOAT_EQ(t.localScale.x, c.scale);
    EXPECT_FLOAT_EQ(t.localScale.y, c.scale);
    EXPECT_NEAR(t.localPosition.x, c.position.x, 1e-5f);
    EXPECT_NEAR(t.localPosition.y, c.position.y, 1e-5f);
    // One local unit of the surface is one outline pixel: the sprite (0.5 x 0.25 units)
    // is stretched to size.x by size.y units.
    EXPECT_FLOAT_EQ(paint->transform().localScale.x, c.size.x / 0.5f);
    // With a 100 x 100 outline the two factors are 200 and 400: the paint takes the outline's
    // proportions, not those of its own 50 x 25 texture.
    EXPECT_FLOAT_EQ(paint->transform().localScale.y, c.size.y / 0.25f);
}

// In the last case the height ratio would divide by zero; the expected scale is 0, not infinity or
// NaN.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Alignment,
    ::testing::Values(
        // 4 x 2 world units: the square picture's height fills it, centred across.
        AlignCase{"WideShapeSquarePicture", {100, 100, 400, 200}, {100, 100}, 0.02f, {-2.f, -3.f}},
        // 2 x 4 world units: the square picture is relatively wider, so its width fills.
        AlignCase{"TallShapeSquarePicture", {500, 500, 200, 400}, {100, 100}, 0.02f, {1.f, 2.f}},
        AlignCase{"WidePicture", {0, 0, 1000, 1000}, {2048, 1024}, 10.f / 2048.f, {0.f, 0.f}},
        AlignCase{"ZeroHeightScalesToZero", {0, 0, 1000, 1000}, {100, 0}, 0.f, {0.f, 0.f}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(ColoringBook, AlignmentNeedsAShape) {
    AppContext ctx;
    MakeCamera();
    auto surface = GameObject::Create("ColoringBook")->AddComponent<ColoringBook>();
    // The fit would not produce a scale of 3, so finding it unchanged shows that UpdateAlignment
    // left the transform alone.
    surface->transform().localScale = {3.f, 3.f, 1.f};
    surface->UpdateAlignment();
    EXPECT_FLOAT_EQ(surface->transform().localScale.x, 3.f);
    surface->SetShape(ScreenShape::Create({0, 0, 1000, 1000}));
    ctx.Loop().StepFrames(1); // the main camera serves when none is set
    EXPECT_FLOAT_EQ(surface->transform().localScale.x, 10.f / 1024.f); // 1024 x 768: width fills
}

TEST(ColoringBook, SizeFollowsTheOutlineSpriteEveryFrame) {
    AppContext ctx;
    auto surface = GameObject::Create("ColoringBook")->AddComponent<ColoringBook>();
    EXPECT_EQ(surface->OutlineSize(), (PixelSize{1024, 768}));
    surface->SetOutline(Sprite::Create(Texture2D::Create(300, 200), {0, 0, 300, 200}, {0.5f, 0.5f}));
    ctx.Loop().StepFrames(1);
    EXPECT_EQ(surface->OutlineSize(), (PixelSize{300, 200}));
}

// Paint layer, outline size and art share one width and height, so pixel (x, y) means the same
// place in all of them. The outline is a child of its own, which lets a test switch it off without
// touching the picture.
struct Surface {
    Ref<ColoringBook> book;
    Ref<PaintableTexture> layer;
    Ref<GameObject> outlineObject;

    explicit Surface(const Ref<Texture2D>& outline) {
        const int w = outline->Width(), h = outline->Height();
        book = GameObject::Create("ColoringBook")->AddComponent<ColoringBook>();
        book->SetOutlineSize({w, h});
        auto picture = GameObject::Create("Picture", book->GetGameObjectRef());
        layer = picture->AddComponent<PaintableTexture>(w, h);
        auto renderer = picture->AddComponent<PaintableTextureRenderer>();
        auto sprite = Sprite::Create(outline, {0, 0, float(w), float(h)}, {0.5f, 0.5f});
        renderer->sprite = sprite;
        book->SetPaintableRenderer(renderer);
        outlineObject = GameObject::Create("Outline", book->GetGameObjectRef());
        outlineObject->AddComponent<SpriteRenderer>()->sprite = sprite;
        outlineObject->AddComponent<ColoringBookOutline>();
    }
};

TEST(ColoringBook, OutlineTextureIsBuiltOnceAndEachRebuildIsANewObject) {
    AppContext ctx;
    auto art = OutlineRaster({"..#...", "..#...", "..#..."});
    Surface s(art);
    const Ref<Texture2D> first = s.book->OutlineTexture();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Format(), TextureFormat::Alpha8);
    EXPECT_EQ(first->Width(), 6);
    EXPECT_EQ(first->Height(), 3);
    EXPECT_EQ(std::vector<std::uint8_t>(first->Data(), first->Data() + 18),
              std::vector<std::uint8_t>(art->Data(), art->Data() + 18));
    EXPECT_EQ(s.book->OutlineTexture(), first);

    // An installed raster is used as it is, and destroyed by the next build.
    auto installed = OutlineRaster({"######"});
    s.book->SetOutlineTexture(installed);
    EXPECT_TRUE(first) << "installing does not destroy the previous raster";
    EXPECT_EQ(s.book->OutlineTexture(), installed);
    s.book->BuildOutlineTexture();
    // The local Ref still names the texture, but a Ref tests false once its object has been
    // destroyed. Whoever installs a raster must therefore not use it after the next build.
    EXPECT_FALSE(installed);
    EXPECT_FALSE(s.book->OutlineTexture() == installed);

    // Inactive outlines contribute nothing.
    s.outlineObject->SetActive(false);
    // An explicit build is needed, since OutlineTexture() keeps returning the finished raster. The
    // outcome is a texture of 6 x 3 zero bytes, not an empty Ref.
    s.book->BuildOutlineTexture();
    const auto blank = s.book->OutlineTexture();
    EXPECT_EQ(std::count(blank->Data(), blank->Data() + 18, 0), 18);
}

TEST(ColoringBook, CopiesOfThePaintWithAndWithoutOutline) {
    AppContext ctx;
    auto art = OutlineRaster({"..#...", "..#...", "..#..."});
    Surface s(art);
    // Blue paint and a red line can be told apart at single pixels: x = 2 is on the line, x = 3
    // beside it.
    s.layer->SetInitialColor(Color{0.f, 0.f, 1.f, 1.f});
    s.layer->Clear();
    s.book->SetCompositeMaterial({Color{1.f, 0.f, 0.f, 1.f}});

    const auto paint = s.book->GetCopyOfCurrentPaintedTexture();
    const auto composed = s.book->GetCopyOfCurrentPaintedTextureWithOutline();
    ASSERT_TRUE(paint && composed);
    EXPECT_EQ(composed->Width(), 6);
    EXPECT_EQ(composed->Format(), TextureFormat::RGBA32);
    EXPECT_EQ(paint->GetPixel32(2, 1), Color32(0, 0, 255, 255));
    EXPECT_EQ(composed->GetPixel32(2, 1), Color32(255, 0, 0, 255)) << "line drawn over the paint";
    EXPECT_EQ(composed->GetPixel32(3, 1), Color32(0, 0, 255, 255));

    s.book->ClearPaint();
    // Clearing to blue again would leave the layer looking the same; the transparent initial
    // colour makes the second ClearPaint visible.
    s.layer->SetInitialColor(Color::Clear());
    s.book->ClearPaint();
    EXPECT_EQ(s.layer->GetPixel32(3, 1).a, 0);
}

TEST(ColoringBook, TheCompositeReadsAVectorPicturesRgbaOutline) {
    AppContext ctx;
    // A 16 x 16 vector picture whose left quarter is line, rasterised as vector pictures are.
    auto camera = GameObject::Create("SvgCamera")->AddComponent<Camera>();
    auto svg = GameObject::Create("SvgSprite")->AddComponent<SpriteRenderer>();
    svg->sprite = Sprite::CreateVector(R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16"
        viewBox="0 0 16 16"><rect x="0" y="0" width="4" height="16" fill="black"/></svg>)");
    const Ref<Texture2D> lines = VectorOutlineCapture::Render(*camera, *svg, 16);
    // This raster has four bytes per pixel, unlike the Alpha8 ones the book builds, so the
    // composite must find alpha by format. With an Alpha8 raster the test would not exercise that
    // path.
    ASSERT_EQ(lines->Format(), TextureFormat::RGBA32);

    Surface s(OutlineRaster({"................"}));
    s.layer->Resize(16, 16, false);
    // Surface was built from a strip 16 x 1, so both the layer and the outline size have to grow
    // to 16 x 16 before the captured lines are installed.
    s.book->SetOutlineSize({16, 16});
    s.book->SetOutlineTexture(lines);
    s.layer->SetInitialColor(Color{0.f, 0.f, 1.f, 1.f});
    s.layer->Clear();
    s.book->SetCompositeMaterial({Color{1.f, 0.f, 0.f, 1.f}});
    const auto composed = s.book->GetCopyOfCurrentPaintedTextureWithOutline();
    ASSERT_TRUE(composed);
    // Within two levels: the rasteriser's coverage at the stripe's edge is 254.
    for (int y : {0, 7, 15}) {
        for (int x = 0; x < 16; ++x) {
            const Color32 c = composed->GetPixel32(x, y);
            const bool line = x < 4;
            EXPECT_NEAR(c.r, line ? 255 : 0, 2) << x << ", " << y;
            EXPECT_NEAR(c.b, line ? 0 : 255, 2) << x << ", " << y;
            EXPECT_EQ(c.a, 255);
        }
    }
}

TEST(ColoringBook, WithoutAPaintLayerCopiesAreEmpty) {
    AppContext ctx;
    auto book = GameObject::Create("ColoringBook")->AddComponent<ColoringBook>();
    EXPECT_FALSE(book->GetCopyOfCurrentPaintedTexture());
    EXPECT_FALSE(book->GetCopyOfCurrentPaintedTextureWithOutline());
    // No assertion follows: the test passes if clearing without a layer simply returns.
    book->ClearPaint();
}

} // namespace
