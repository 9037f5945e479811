#include "painting/ColoringBookMasker.h"

#include "TestRasters.h"
#include "engine/core/AppContext.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/gfx/Camera.h"
#include "engine/paint/DecalBrush.h"
#include "engine/paint/DecalCommand.h"
#include "engine/paint/PaintEvents.h"
#include "engine/paint/PaintableSprite.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/PaintableTextureRenderer.h"
#include "engine/paint/StrokeOwner.h"
#include "painting/ColoringBook.h"
#include "painting/GapPreference.h"

#include <gtest/gtest.h>

using namespace tintora;
using tintora::testing::OutlineRaster;

namespace {

// A vertical one-pixel line at x = 2: region 1 left of it, region 2 right of it.
const std::vector<std::string> kSplit = {"..#...", "..#...", "..#...", "..#...", "..#...", "..#..."};

// The painting scene in small: the surface with its masker, the picture object with its
// paint layer (one world unit per pixel, centred on the origin), the outline raster
// installed directly so that the fixtures' pixels are the region map's.
struct Scene6 {
    Ref<GameObject> surfaceObject;
    Ref<ColoringBook> surface;
    Ref<ColoringBookMasker> masker;
    Ref<GameObject> picture;
    Ref<PaintableTexture> layer;
    Ref<PaintableTextureRenderer> renderer;

    explicit Scene6(const std::vector<std::string>& rows, int feather = 1) {
        auto raster = OutlineRaster(rows);
        const int w = raster->Width(), h = raster->Height();
        surfaceObject = GameObject::Create("ColoringBook");
        surface = surfaceObject->AddComponent<ColoringBook>();
        surface->SetOutlineSize({w, h});
        picture = GameObject::Create("Picture", surfaceObject);
        layer = picture->AddComponent<PaintableTexture>(w, h);
        renderer = picture->AddComponent<PaintableTextureRenderer>();
        renderer->sprite =
            Sprite::Create(Texture2D::Create(w, h), {0, 0, float(w), float(h)}, {0.5f, 0.5f}, 1.f);
        surface->SetPaintableRenderer(renderer);
        surface->SetOutlineTexture(raster);
        masker = surfaceObject->AddComponent<ColoringBookMasker>();
        masker->SetFeather(feather);
        masker->SetSpriteToPaint(renderer);
        masker->SetTextureToMask(layer);
        masker->CheckMask();
    }

    // World position whose region lookup lands on pixel (x, y) (fractions allowed).
    Vec3 AtPixel(float x, float y) const {
        const Rect b = renderer->LocalBounds();
        const Vec2 local{b.x + x / layer->Width() * b.width, b.y + y / layer->Height() * b.height};
        return Vec3(picture->LocalToWorld().Map(local));
    }

    void Stamp(const Ref<Object>& owner, float x, float y, float radius = 1.5f) {
        PaintEvents::Current().lastPaintingObject = owner;
        DecalCommand c;
        c.position = AtPixel(x, y);
        c.radius = radius;
        c.color = Color::Red();
        layer->AddCommand(c);
    }

    bool Painted(int x, int y) const { return layer->GetPixel32(x, y).a > 0; }
    // Painted columns of row y as text: 'X' painted, '.' not.
    std::string Row(int y) const {
        std::string s;
        for (int x = 0; x < layer->Width(); ++x)
            s += Painted(x, y) ? 'X' : '.';
        return s;
    }
    int PaintedCount() const {
        int n = 0;
        for (int y = 0; y < layer->Height(); ++y)
            for (int x = 0; x < layer->Width(); ++x)
                n += Painted(x, y);
        return n;
    }
};

Ref<Object> NewOwner(int finger) {
    return Ref<Object>(std::make_shared<StrokeOwner>(finger));
}

TEST(ColoringBookMasker, BuildsTheRegionMapFromTheSurfaceOutline) {
    AppContext ctx;
    Scene6 s({"......", ".####.", ".#..#.", ".#..#.", ".####.", "......"}, 0);
    EXPECT_EQ(s.masker->MaskedTexture(), s.surface->OutlineTexture());
    EXPECT_EQ(s.masker->GetSegment(0, 0), 1);
    EXPECT_EQ(s.masker->GetSegment(2, 2), 2);
    EXPECT_EQ(s.masker->GetSegment(1, 1), 0);
    EXPECT_EQ(s.masker->GetSegment(6, 0), 0);
    EXPECT_EQ(s.masker->GetSegment(-1, 3), 0);
}

TEST(ColoringBookMasker, StrokeAcrossALinePaintsOnlyItsFirstRegion) {
    AppContext ctx;
    Scene6 s(kSplit, 0);
    auto finger = NewOwner(0);
    for (float x : {0.5f, 1.5f, 2.5f, 3.5f, 4.5f, 5.5f})
        s.Stamp(finger, x, 3.f);
    EXPECT_EQ(s.Row(3), "XX....");
    ASSERT_EQ(s.masker->Masks().size(), 1u);
    EXPECT_EQ(s.masker->Masks()[0]->Seg, 1);
}

TEST(ColoringBookMasker, DisabledMaskerLetsStrokesCrossLines) {
    AppContext ctx;
    Scene6 s(kSplit, 0);
    s.masker->SetEnabled(false);
    auto finger = NewOwner(0);
    for (float x : {0.5f, 2.5f, 4.5f})
        s.Stamp(finger, x, 3.f);
    EXPECT_EQ(s.Row(3), "XXXXXX");
    EXPECT_TRUE(s.masker->Masks().empty());
}

TEST(ColoringBookMasker, CommandOnALinePixel) {
    AppContext ctx;
    {
        // Within a stroke (each command takes its own region) a command on a line is dropped.
        Scene6 noFeather(kSplit, 0);
        noFeather.masker->SetUse(UseType::SegmentCurrentlyUnderFinger);
        noFeather.Stamp(NewOwner(0), 2.f, 3.f, 2.5f);
        EXPECT_EQ(noFeather.PaintedCount(), 0) << "dropped: nothing painted, not even the neighbours";
    }
    {
        // A tap on the line takes the nearest region (left first on a tie).
        Scene6 tap(kSplit, 0);
        tap.Stamp(NewOwner(0), 2.f, 3.f, 2.5f);
        EXPECT_EQ(tap.Row(3), "XX....");
    }
    {
        // Feathered, the line pixel belongs to its left neighbour's region.
        Scene6 feathered(kSplit, 1);
        feathered.Stamp(NewOwner(0), 2.f, 3.f, 2.5f);
        EXPECT_EQ(feathered.Row(3), "XXX...");
        ASSERT_EQ(feathered.masker->Masks().size(), 1u);
        EXPECT_EQ(feathered.masker->Masks()[0]->Seg, 1);
    }
}

TEST(ColoringBookMasker, ATapOnANinePixelLineTakesTheNearestRegion) {
    AppContext ctx;
    // Region 1 is x 0..7, the line x 8..16, region 2 x 17..24; feathered by one pixel.
    const std::string row = "........#########........";
    struct Case {
        float x;
        int region; // 0: dropped
        bool midStroke;
    };
    for (const Case c : {Case{12.f, 1, false}, Case{13.f, 2, false}, Case{9.f, 1, false},
                         Case{16.f, 2, false}, Case{12.f, 0, true}}) {
        Scene6 s({row, row, row, row, row}, 1);
        if (c.midStroke)
            s.masker->SetUse(UseType::SegmentCurrentlyUnderFinger);
        s.Stamp(NewOwner(0), c.x, 2.f, 1.f);
        if (c.region == 0) {
            EXPECT_TRUE(s.masker->Masks().empty()) << c.x;
            continue;
        }
        ASSERT_EQ(s.masker->Masks().size(), 1u) << c.x;
        EXPECT_EQ(s.masker->Masks()[0]->Seg, c.region) << c.x;
    }
}

TEST(ColoringBookMasker, TheCloseGapsSettingRebuildsTheMap) {
    AppContext ctx;
    // A box with a two-pixel gap in its bottom side, on a page wide enough around it.
    Scene6 s({".............", ".............", ".............", "...####..###.", "...#.......#.",
              "...#.......#.", "...#.......#.", "...#########.", ".............", ".............",
              "............."},
             0);
    s.masker->SetGapWidth(2);
    GapPreference::SetOn(false);
    s.masker->CheckMask();
    EXPECT_EQ(s.masker->Regions().RegionCount(), 1) << "off: the regions as the lines close them";
    GapPreference::SetOn(true);
    s.masker->CheckMask();
    EXPECT_EQ(s.masker->Regions().RegionCount(), 2);
    s.masker->SetCloseGaps(false);
    s.masker->CheckMask();
    EXPECT_EQ(s.masker->Regions().RegionCount(), 1) << "the masker's own choice wins";
}

TEST(ColoringBookMasker, BucketSizedStampFillsExactlyOneRegion) {
    AppContext ctx;
    Scene6 s({"......", ".####.", ".#..#.", ".#..#.", ".####.", "......"}, 0);
    s.Stamp(NewOwner(0), 2.f, 2.f, 20.f);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(s.Painted(x, y), s.masker->GetSegment(x, y) == 2) << x << "," << y;
    }
}

TEST(ColoringBookMasker, HalfPixelPositionsRoundToEven) {
    AppContext ctx;
    // Lines at x = 2 and x = 4; region 2 is the single column x = 3.
    struct Case {
        float x;
        bool painted;
    };
    for (const Case c : {Case{2.5f, false}, Case{3.5f, false}, Case{3.4f, true}, Case{2.6f, true}}) {
        Scene6 s({"..#.#.", "..#.#.", "..#.#."}, 0);
        // Mid-stroke commands, so one on a line is dropped rather than moved to a region.
        s.masker->SetUse(UseType::SegmentCurrentlyUnderFinger);
        s.Stamp(NewOwner(0), c.x, 1.f, 1.2f);
        EXPECT_EQ(s.PaintedCount() > 0, c.painted) << c.x;
    }
}

TEST(ColoringBookMasker, PositionsOutsideThePictureUseTheNearestEdgePixel) {
    AppContext ctx;
    Scene6 s(kSplit, 0);
    s.Stamp(NewOwner(0), 40.f, 3.f, 2.f);
    ASSERT_EQ(s.masker->Masks().size(), 1u);
    EXPECT_EQ(s.masker->Masks()[0]->Seg, 2);
}

TEST(ColoringBookMasker, TwoFingersInOneRegionShareOneMask) {
    AppContext ctx;
    Scene6 s(kSplit, 0);
    auto a = NewOwner(0), b = NewOwner(1);
    s.Stamp(a, 4.f, 1.f);
    s.Stamp(b, 4.f, 4.f);
    ASSERT_EQ(s.masker->Masks().size(), 1u);
    const Mask& m = *s.masker->Masks()[0];
    EXPECT_TRUE(m.HasOwner(a));
    EXPECT_TRUE(m.HasOwner(b));
    EXPECT_EQ(m.Seg, 2);
    // A third finger in the other region gets a mask of its own.
    s.Stamp(NewOwner(2), 0.f, 2.f);
    EXPECT_EQ(s.masker->Masks().size(), 2u);
}

TEST(ColoringBookMasker, MaskIsReleasedAfterASecondWithoutUse) {
    AppContext ctx;
    Scene6 s(kSplit, 0);
    auto finger = NewOwner(0);
    s.Stamp(finger, 4.f, 3.f);
    ASSERT_EQ(s.masker->Masks().size(), 1u);
    const Ref<Texture2D> first = s.masker->Masks()[0]->Tex;

    ctx.Loop().StepSeconds(0.8);
    s.Stamp(finger, 4.f, 2.f); // used again: the second starts over
    ctx.Loop().StepSeconds(0.8);
    ASSERT_EQ(s.masker->Masks().size(), 1u);
    EXPECT_TRUE(first);

    ctx.Loop().StepSeconds(0.3);
    EXPECT_TRUE(s.masker->Masks().empty());
    EXPECT_FALSE(first) << "the texture of a released mask is destroyed";

    s.Stamp(finger, 4.f, 3.f);
    ASSERT_EQ(s.masker->Masks().size(), 1u);
    EXPECT_TRUE(s.masker->Masks()[0]->Tex);
    EXPECT_FALSE(s.masker->Masks()[0]->Tex == first);
}

TEST(ColoringBookMasker, StrokeStartKeepsTheOwnersMaskAlive) {
    AppContext ctx;
    Scene6 s(kSplit, 0);
    auto finger = NewOwner(0);
    s.Stamp(finger, 4.f, 3.f);
    ctx.Loop().StepSeconds(0.8);
    PaintEvents::Current().onBeginPainting.Raise(finger);
    ctx.Loop().StepSeconds(0.8);
    EXPECT_EQ(s.masker->Masks().size(), 1u);
    PaintEvents::Current().onBeginPainting.Raise(NewOwner(5)); // another finger: no effect
    ctx.Loop().StepSeconds(0.3);
    EXPECT_TRUE(s.masker->Masks().empty());
}

TEST(ColoringBookMasker, DisabledMasksDoNotAge) {
    AppContext ctx;
    Scene6 s(kSplit, 0);
    s.Stamp(NewOwner(0), 4.f, 3.f);
    s.masker->SetEnabled(false);
    ctx.Loop().StepSeconds(2.0);
    EXPECT_EQ(s.masker->Masks().size(), 1u);
}

TEST(ColoringBookMasker, UseTypes) {
    AppContext ctx;
    {
        // First under finger: a stroke that wanders over the line keeps to its first region;
        // the same finger's next stroke, however soon, paints where it lands.
        Scene6 s(kSplit, 0);
        auto finger = NewOwner(0);
        PaintEvents::Current().onBeginPainting.Raise(finger);
        s.Stamp(finger, 0.5f, 3.f);
        s.Stamp(finger, 4.5f, 1.f);
        EXPECT_EQ(s.Row(1).substr(3), "...");
        EXPECT_EQ(s.Row(3), "XX....");
        PaintEvents::Current().onBeginPainting.Raise(finger);
        s.Stamp(finger, 4.5f, 1.f);
        EXPECT_EQ(s.Row(1).substr(3), "XXX") << "a quick second tap in the other region";
        EXPECT_EQ(s.masker->Masks().size(), 2u);
    }
    {
        Scene6 s(kSplit, 0);
        s.masker->SetUse(UseType::SegmentCurrentlyUnderFinger);
        auto finger = NewOwner(0);
        for (float x : {0.5f, 2.f, 4.5f})
            s.Stamp(finger, x, 3.f);
        EXPECT_EQ(s.Row(3), "XX.XXX") << "each command in its own region; the line pixel dropped";
        ASSERT_EQ(s.masker->Masks().size(), 2u);
        EXPECT_FALSE(s.masker->Masks()[0]->HasOwner(finger));
        EXPECT_TRUE(s.masker->Masks()[1]->HasOwner(finger));
    }
}

TEST(ColoringBookMasker, CommandsBeforeARegionMapPassUnmasked) {
    AppContext ctx;
    auto picture = GameObject::Create("Picture");
    auto layer = picture->AddComponent<PaintableTexture>(6, 6);
    auto renderer = picture->AddComponent<PaintableTextureRenderer>();
    auto masker = picture->AddComponent<ColoringBookMasker>(); // no surface above it
    masker->SetSpriteToPaint(renderer);
    masker->SetTextureToMask(layer);
    ctx.Loop().StepFrames(1);
    EXPECT_TRUE(masker->Regions().IsEmpty());
    DecalCommand c;
    c.position = {3.f, 3.f, 0.f};
    c.radius = 1.f;
    layer->AddCommand(c);
    EXPECT_GT(layer->GetPixel32(3, 3).a, 0);
    EXPECT_FALSE(c.localMaskTexture);
}

TEST(ColoringBookMasker, NewOutlineRebuildsTheMapResizesThePaintAndReleasesOldMasks) {
    AppContext ctx;
    Scene6 s(kSplit, 0);
    s.Stamp(NewOwner(0), 4.f, 3.f);
    const Ref<Texture2D> oldMask = s.masker->Masks()[0]->Tex;

    s.surface->SetOutlineTexture(OutlineRaster({"........", "........", "########", "........"}));
    ctx.Loop().StepFrames(1);
    EXPECT_EQ(s.layer->Width(), 8);
    EXPECT_EQ(s.layer->Height(), 4);
    EXPECT_EQ(s.masker->Regions().RegionCount(), 2);
    EXPECT_TRUE(s.masker->Masks().empty());
    EXPECT_FALSE(oldMask);
}

// Through the real pointer path: the paintable sprite turns a touch into stamps of the active
// brush, and the finger crosses the line during the stroke.
TEST(ColoringBookMasker, FingerCrossingALineKeepsItsFirstRegion) {
    AppContext ctx;
    Scene6 s(kSplit, 0);
    auto camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->orthographicSize = 3.f;
    camera->SetViewSize(600, 600);
    auto sprite = s.picture->AddComponent<PaintableSprite>();
    sprite->camera = camera;
    auto brush = GameObject::Create("Brush")->AddComponent<DecalBrush>();
    brush->radius = 1.f;
    brush->color = Color::Red();

    // Screen (300 + 100 wx, 300 + 100 wy) is world (wx, wy); pixel x spans world x - 3.
    auto& input = ctx.GetInput();
    input.QueueTouch(0, TouchPhase::Began, {300.f - 200.f, 300.f});
    ctx.Loop().StepFrames(1);
    for (float sx : {150.f, 250.f, 350.f, 450.f, 550.f}) {
        input.QueueTouch(0, TouchPhase::Moved, {sx, 300.f});
        ctx.Loop().StepFrames(1);
    }
    input.QueueTouch(0, TouchPhase::Ended, {550.f, 300.f});
    ctx.Loop().StepFrames(1);

    EXPECT_EQ(s.Row(3), "XX....");
    EXPECT_EQ(s.Row(2), "XX....");
    ASSERT_EQ(s.masker->Masks().size(), 1u);
    EXPECT_EQ(s.masker->Masks()[0]->Seg, 1);
}

} // namespace
