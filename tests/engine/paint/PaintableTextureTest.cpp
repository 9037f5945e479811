/*
 * Exercises a paint layer from its pixels up: loading PNG data, clearing, resizing, copying, and
 * painting through commands that a handler may change or cancel. Each test builds an AppContext
 * first and then its own layer, so sizes, versions and undo history start fresh. Images are
 * encoded in memory, and results are read back pixel by pixel or counted over the whole layer.
 * Version and ChangedSince tell whether, and where, a step touched the layer.
 */
#include "PaintTestSupport.h"

#include "engine/core/AppContext.h"
#include "engine/core/Log.h"
#include "engine/gfx/ImageCodec.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/paint/PaintStateManager.h"

#include <gtest/gtest.h>

using namespace tintora;
using namespace tintora::painttest;

namespace {

// Encodes a picture of one colour, so a test can tell loaded pixels from the layer's own by colour
// alone and needs no image file.
QByteArray PngOf(int w, int h, Color32 fill) {
    auto t = Texture2D::Create(w, h);
    t->Fill(fill);
    return t->EncodeToPNG();
}
} // namespace

TEST(PaintableTexture, ClearResetsToInitialColourAndKeepsTheLoadedSize) {
    AppContext ctx;
    auto layer = MakeLayer(8, 8, Color(0, 0, 1, 1));
    ASSERT_TRUE(layer->LoadFromData(PngOf(5, 3, Red32), true));
    // The load took the layer from 8 x 8 to 5 x 3 and made it red. Clear has to keep that size, so
    // 5 * 3 = 15 blue pixels are expected, not 64.
    layer->Clear();
    EXPECT_EQ(layer->Width(), 5);
    EXPECT_EQ(layer->Height(), 3);
    EXPECT_EQ(CountPixels(*layer, Blue32), 15);
}

TEST(PaintableTexture, PngLoadTakesTheImageSizeAndPixels) {
    AppContext ctx;
    auto layer = MakeLayer(8, 8);
    auto image = Texture2D::Create(5, 3);
    // Different colours in opposite corners of a non-square image expose a flipped axis or a
    // swapped width and height. The half transparent green must also come back as 255, which it
    // would not if colour were multiplied by alpha on the way.
    image->SetPixel32(0, 0, Red32);            // bottom-left
    image->SetPixel32(4, 2, {0, 255, 0, 128}); // top-right, half transparent
    ASSERT_TRUE(layer->LoadFromData(image->EncodeToPNG(), true));
    EXPECT_EQ(layer->Width(), 5);
    EXPECT_EQ(layer->Height(), 3);
    EXPECT_EQ(layer->GetPixel32(0, 0), Red32);
    EXPECT_EQ(layer->GetPixel32(4, 2), Color32(0, 255, 0, 128));
    EXPECT_EQ(layer->GetPixel32(2, 1), Transparent);
}

TEST(PaintableTexture, LoadWithoutResizeScalesIntoTheLayer) {
    AppContext ctx;
    auto layer = MakeLayer(8, 8);
    ASSERT_TRUE(layer->LoadFromData(PngOf(2, 2, Red32), false));
    EXPECT_EQ(layer->Width(), 8);
    // Scaling a picture of one colour gives that colour everywhere, so all 8 * 8 = 64 pixels can
    // be compared exactly, whatever the filter.
    EXPECT_EQ(CountPixels(*layer, Red32), 64);
}

TEST(PaintableTexture, BadImagesLeaveTheLayerAsItWasAndReportTheError) {
    AppContext ctx;
    const QByteArray png = PngOf(4, 4, Red32);
    // Each case fails for its own reason. The last one is properly encoded and only one pixel too
    // wide, so it is the size limit that has to turn it down, not a decoding error.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"truncated", png.left(png.size() / 2)},
        {"not a PNG", QByteArray("this is not an image at all")},
        {"empty", QByteArray()},
        {"over 8192 wide", PngOf(ImageCodec::MaxDimension + 1, 1, Red32)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto layer = MakeLayer(6, 6);
        // Gives the layer both a picture and an undo step, so the checks after the failed load can
        // show that neither was lost.
        Paint(*layer, Stamp(2, 2, 1.f, Color::Red()));
        const Color32 before = layer->GetPixel32(2, 2);
        int warnings = 0;
        auto token = ctx.Log().OnMessage.Subscribe(
            [&](LogLevel level, const std::string&) { warnings += level == LogLevel::Warning; });
        std::string error;
        EXPECT_FALSE(layer->LoadFromData(c.bytes, true, &error));
        // The handler refers to this iteration's counter while the context outlives the iteration,
        // so it must be gone before the next case starts.
        ctx.Log().OnMessage.Unsubscribe(token);
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(warnings, 1);
        EXPECT_EQ(layer->Width(), 6);
        EXPECT_EQ(layer->GetPixel32(2, 2), before);
        EXPECT_TRUE(PaintStateManager::Current().CanUndo()) << "history is kept too";
    }
}

TEST(PaintableTexture, ResizeWithCopyKeepsThePaintWhereItWasOnThePicture) {
    AppContext ctx;
    auto layer = MakeLayer(8, 8);
    auto half = Texture2D::Create(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x)
            half->SetPixel32(x, y, Red32);
    ASSERT_TRUE(layer->LoadFromData(half->EncodeToPNG(), true));
    // Doubling the size moves the edge of the paint from column 4 to column 8. Columns 2 and 13
    // lie well away from it, so blending at the edge cannot affect the exact comparisons.
    layer->Resize(16, 16, true);
    EXPECT_EQ(layer->Width(), 16);
    EXPECT_EQ(layer->Height(), 16);
    for (int y = 0; y < 16; ++y) {
        EXPECT_EQ(layer->GetPixel32(2, y), Red32);
        EXPECT_EQ(layer->GetPixel32(13, y), Transparent);
    }
    layer->Resize(4, 4, false);
    EXPECT_EQ(CountPixels(*layer, Transparent), 16) << "without copy the layer is cleared";
}

TEST(PaintableTexture, ReadableCopyIsThePaintAloneAndIndependentOfTheLayer) {
    AppContext ctx;
    auto layer = MakeLayer(8, 8);
    // An outline drawn over the picture is not part of the paint.
    auto outlineTexture = Texture2D::Create(8, 8);
    // Opaque black across the whole picture: if the child sprite got into the copy, pixel (6, 6)
    // could not be transparent.
    outlineTexture->Fill({0, 0, 0, 255});
    auto outline = GameObject::Create("outline", layer->GetGameObjectRef());
    outline->AddComponent<SpriteRenderer>()->sprite =
        Sprite::Create(outlineTexture, {0, 0, 8, 8}, {0, 0}, 1.f);

    Paint(*layer, Stamp(2, 2, 1.f, Color(1, 0, 0, 0.5f)));
    auto copy = layer->GetReadableCopy();
    ASSERT_EQ(copy->Width(), 8);
    EXPECT_EQ(copy->Format(), TextureFormat::RGBA32);
    EXPECT_EQ(copy->GetPixel32(2, 2), layer->GetPixel32(2, 2));
    // An alpha of 0.5 is 127.5 in bytes, which is rounded up to 128.
    EXPECT_EQ(copy->GetPixel32(2, 2).a, 128);
    EXPECT_EQ(copy->GetPixel32(6, 6), Transparent);

    // Independence is checked both ways: paint added to the layer must not reach the copy, and a
    // write to the copy must not reach the layer.
    Paint(*layer, Stamp(6, 6, 1.f, Color::Red()));
    copy->SetPixel32(0, 0, Blue32);
    EXPECT_EQ(copy->GetPixel32(6, 6), Transparent);
    EXPECT_EQ(layer->GetPixel32(0, 0), Transparent);
}

TEST(PaintableTexture, RemovedCommandPaintsNothing) {
    AppContext ctx;
    auto layer = MakeLayer(8, 8);
    int seen = 0;
    layer->OnAddCommand.Subscribe([&](PaintCommand& c) {
        ++seen;
        EXPECT_EQ(layer->Version(), 1u) << "raised before anything is painted";
        // Removing the command inside its own notification cancels it: no pixel changes and no
        // undo step is left behind.
        layer->RemoveCommand(c);
    });
    Paint(*layer, Stamp(4, 4, 3.f, Color::Red()));
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(CountPixels(*layer, Transparent), 64);
    EXPECT_FALSE(PaintStateManager::Current().CanUndo());
}

TEST(PaintableTexture, MaskSetByTheHandlerClipsTheStampToTheRegion) {
    AppContext ctx;
    auto layer = MakeLayer(8, 8);
    // Region: the left three columns and pixel (5, 5), alpha 8.
    auto mask = Texture2D::Create(8, 8, TextureFormat::Alpha8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 3; ++x)
            mask->SetPixel32(x, y, {0, 0, 0, 255});
    mask->SetPixel32(5, 5, {0, 0, 0, 255});
    // The cast is unchecked and holds because this test paints only stamps, which are
    // DecalCommands. A handler that may see other kinds of command needs a dynamic_cast.
    layer->OnAddCommand.Subscribe(
        [&](PaintCommand& c) { static_cast<DecalCommand&>(c).localMaskTexture = mask; });
    // A stamp far larger than the picture fills exactly the region.
    Paint(*layer, Stamp(4, 4, 100.f, Color::Red()));
    // Three columns of eight pixels plus the single one: 3 * 8 + 1 = 25.
    EXPECT_EQ(CountPixels(*layer, Red32), 25);
    EXPECT_EQ(layer->GetPixel32(5, 5), Red32);
    EXPECT_EQ(layer->GetPixel32(3, 0), Transparent);
}

TEST(PaintableTexture, MaskChannelSelectsTheChannelOfAnRgbaMask) {
    AppContext ctx;
    auto layer = MakeLayer(4, 4);
    auto mask = Texture2D::Create(4, 4);
    mask->SetPixel32(0, 0, {0, 255, 0, 0}); // green only
    mask->SetPixel32(1, 0, {0, 0, 0, 255}); // alpha only
    DecalCommand c = Stamp(2, 2, 50.f, Color::Red());
    c.localMaskTexture = mask;
    // Selects green. Pixel (0, 0) has green but no alpha and pixel (1, 0) the reverse, so reading
    // alpha by mistake would paint exactly the wrong one.
    c.localMaskChannel = {0, 1, 0, 0};
    Paint(*layer, c);
    EXPECT_EQ(layer->GetPixel32(0, 0), Red32);
    EXPECT_EQ(layer->GetPixel32(1, 0), Transparent);
    EXPECT_EQ(CountPixels(*layer, Red32), 1);
}

TEST(PaintableTexture, CommandOutsideTheLayerPaintsNothingAndCostsNothing) {
    AppContext ctx;
    auto layer = MakeLayer(8, 8);
    // One stamp beyond each side of the layer. A new layer is at version 1, so that value
    // afterwards means no change was recorded.
    for (Vec2 p : {Vec2{-20, 4}, Vec2{30, 4}, Vec2{4, -20}, Vec2{4, 30}})
        Paint(*layer, Stamp(p.x, p.y, 3.f, Color::Red()));
    EXPECT_EQ(layer->Version(), 1u);
    EXPECT_EQ(layer->Surface().AllocatedTileCount(), 0u);
    EXPECT_FALSE(PaintStateManager::Current().CanUndo());
}

TEST(PaintableTexture, StampMapsThroughTheSpriteBoundsAndTransform) {
    AppContext ctx;
    auto go = GameObject::Create("picture");
    // A 2 x 2 world-unit sprite centred on (10, 0); the layer is 8 x 8.
    auto texture = Texture2D::Create(200, 200);
    go->AddComponent<SpriteRenderer>()->sprite =
        Sprite::Create(texture, {0, 0, 200, 200}, {0.5f, 0.5f}, 100.f);
    go->transform().localPosition = {10, 0, 0};
    auto layer = go->AddComponent<PaintableTexture>(8, 8);
    // The sprite spans x from 9 to 11 and y from -1 to 1. Eight layer pixels across 2 units make
    // each 0.25 wide, and the first one's centre lies half of that, 0.125, in from the corner.
    DecalCommand c;
    c.position = {9.f + 0.125f, -1.f + 0.125f, 0.f}; // centre of pixel (0, 0)
    c.radius = 0.25f;                                // one pixel
    c.color = Color::Red();
    layer->AddCommand(c);
    EXPECT_EQ(layer->GetPixel32(0, 0), Red32);
    EXPECT_EQ(CountPixels(*layer, Red32), 1);
}

TEST(PaintableTexture, AllListsEveryLiveLayerActiveOrNot) {
    AppContext ctx;
    auto a = MakeLayer(4, 4, Color::Clear(), "a");
    auto b = MakeLayer(4, 4, Color::Clear(), "b");
    b->gameObject().SetActive(false);
    EXPECT_EQ(PaintableTexture::All().size(), 2u);
    // The list shrinks at once: no frame is stepped between destroying the object and counting
    // again.
    a->gameObject().Destroy();
    ASSERT_EQ(PaintableTexture::All().size(), 1u);
    EXPECT_EQ(PaintableTexture::All()[0], b);
}

TEST(PaintableTexture, ChangedSinceReportsOnlyWhatChanged) {
    AppContext ctx;
    auto layer = MakeLayer(200, 200);
    const auto seen = layer->Version();
    Paint(*layer, Stamp(100, 100, 4.f, Color::Red()));
    const RectInt changed = layer->ChangedSince(seen);
    EXPECT_FALSE(changed.IsEmpty());
    EXPECT_LE(changed.width, 10);
    EXPECT_LE(changed.height, 10);
    // A small rectangle alone could be in the wrong place, so it must also contain the pixel at
    // the stamp's centre.
    EXPECT_TRUE((changed.Intersected({100, 100, 1, 1}) == RectInt{100, 100, 1, 1}));
    EXPECT_TRUE(layer->ChangedSince(layer->Version()).IsEmpty());
    layer->Resize(100, 100, true);
    // A resize counts as a change of everything, reported in the new size even though the version
    // asked about dates from the old one.
    EXPECT_EQ(layer->ChangedSince(seen), (RectInt{0, 0, 100, 100}));
}
