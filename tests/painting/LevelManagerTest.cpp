/*
 * Drives a real painting scene through loading, painting, undo, saving and capture, and checks the
 * outcome in the paint's pixels, in the files on disk and in the managers' state. The tests share
 * the Session fixture, except the last one, which starts from a catalogue on disk: Open loads a
 * generated picture, Stamp issues paint commands and Paint reads one pixel back. Stamp and Paint
 * use the same coordinates, pixels of a 2048 x 2048 raster with row 0 at the bottom. LevelManager,
 * GameData, SaveManager, TextureManager and PaintStateManager are reached through static
 * accessors, so an AppContext has to exist before they are used. A picture must be open, and a
 * frame stepped, before strokes can be held to their regions.
 */
#include "painting/LevelManager.h"

#include "catalogue/TextureManager.h"
#include "engine/core/AppContext.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Input.h"
#include "engine/paint/DecalCommand.h"
#include "engine/paint/PaintEvents.h"
#include "engine/paint/PaintStateManager.h"
#include "painting/BrushManager.h"
#include "painting/PaintingScene.h"
#include "save/GameData.h"
#include "save/SaveManager.h"
#include "support/SmallTmpfs.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

using namespace tintora;

namespace {

using Picture = std::shared_ptr<TextureConfigItem>;

// A 64 x 64 raster outline: a ring whose lines are 4 pixels wide (128 on the 2048 raster),
// drawn opaque black on transparent.
Picture RingPicture(const std::string& name) {
    auto tex = Texture2D::Create(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // The outer square covers texels 16 to 47 and its hole 20 to 43. One texel is 2048 /
            // 64 = 32 raster pixels, so the line starts at 16 * 32 = 512 and the hole at 20 * 32 =
            // 640. The ring is closed, which is why the tests expect exactly two regions. Pixel
            // positions in the tests depend on these numbers.
            const bool onRing =
                x >= 16 && x < 48 && y >= 16 && y < 48 && !(x >= 20 && x < 44 && y >= 20 && y < 44);
            tex->SetPixel32(x, y, Color32(0, 0, 0, onRing ? 255 : 0));
        }
    }
    auto p = std::make_shared<TextureConfigItem>();
    p->textureName = name;
    p->outlineSprite = Sprite::Create(tex, {0, 0, 64, 64}, {0.5f, 0.5f});
    return p;
}

// A closed square drawn as SVG. The stroke is centred on 25 and 75 and is 6 wide, so the left line
// covers 22 to 28 of 100, about 451 to 573 on the 2048 raster. outlineTexture is left unset here;
// loading the picture fills it.
Picture VectorPicture(const std::string& name) {
    auto p = std::make_shared<TextureConfigItem>();
    p->isSVG = true;
    p->textureName = name;
    p->outlineSprite =
        Sprite::CreateVector(R"(<svg xmlns="http://www.w3.org/2000/svg" width="2048" height="2048"
        viewBox="0 0 100 100"><rect x="25" y="25" width="50" height="50" fill="none" stroke="black"
        stroke-width="6"/></svg>)");
    return p;
}

// Member order matters: the context takes its data folder from `dir`, and the scene is built while
// the context exists. Destruction runs the other way, so scene and context are gone before the
// temporary folder is removed.
struct Session {
    QTemporaryDir dir;
    std::string data = dir.path().toStdString();
    AppContext ctx{{.dataFolder = data, .logToStderr = false}};
    PaintingScene scene = PaintingScene::Build({.defaultBrush = true});

    Session() { ctx.Loop().StepFrames(1); }

    // Can be called again while a picture is open: LoadLevel then replaces the old picture,
    // without a ClearLevel call from the test. The item must be set first, because LoadLevel takes
    // no argument.
    void Open(const Picture& p) {
        scene.levelManager->textureConfigItem = p;
        scene.levelManager->LoadLevel();
        ctx.Loop().StepFrames(1); // the masker sees the new outline raster
    }

    // A stamp at a pixel of the 2048 raster, issued as a stroke of `owner`.
    void Stamp(float x, float y, float radiusPixels, const Ref<Object>& owner = {}) {
        const Rect b = scene.pictureRenderer->LocalBounds();
        // Maps the pixel into the renderer's local bounds, whatever their size: x = 1024 gives
        // 1024 / 2048 = 0.5, the middle of the width.
        const Vec2 local{b.x + x / 2048.f * b.width, b.y + y / 2048.f * b.height};
        const Affine2D toWorld = scene.pictureRenderer->gameObject().LocalToWorld();
        // Set before AddCommand, so that the command is counted to this owner. Without an owner
        // each stamp is an undo step of its own, which the undo test relies on.
        PaintEvents::Current().lastPaintingObject = owner;
        DecalCommand c;
        c.position = Vec3(toWorld.Map(local));
        // The radius is mapped as a vector, so the renderer's scale applies to it but its position
        // does not.
        c.radius = (toWorld.MapVector({radiusPixels / 2048.f * b.width, 0.f})).Magnitude();
        c.color = Color::Red();
        scene.paintableTexture->AddCommand(c);
    }

    Color32 Paint(int x, int y) const { return scene.paintableTexture->GetPixel32(x, y); }
};

TEST(LevelManager, LoadOpensTheSessionAndClearClosesIt) {
    Session s;
    s.Open(RingPicture("ring"));
    EXPECT_TRUE(LevelManager::IsPlaying());
    EXPECT_TRUE(s.scene.container->ActiveSelf());
    EXPECT_TRUE(s.scene.brushContainer->ActiveSelf());
    EXPECT_TRUE(s.scene.masker->IsEnabled());
    EXPECT_FALSE(s.scene.paintableSprite->IsEnabled()) << "navigation enables painting";
    EXPECT_EQ(s.scene.outlineRenderer->sprite, s.scene.levelManager->textureConfigItem->outlineSprite);
    // The ring's inside and its outside.
    EXPECT_EQ(s.scene.masker->Regions().RegionCount(), 2);

    s.scene.levelManager->ClearLevel();
    EXPECT_FALSE(LevelManager::IsPlaying());
    EXPECT_FALSE(s.scene.container->ActiveSelf());
    EXPECT_FALSE(s.scene.brushContainer->ActiveSelf());
}

TEST(LevelManager, VectorOutlineIsRasterisedOnceUntilARasterPictureReplacesIt) {
    Session s;
    auto vector = VectorPicture("square");
    auto raster = RingPicture("ring");
    s.Open(vector);
    // This handle is kept to compare with later renders: the same texture after opening the
    // picture again, a different one after a raster picture came between.
    const Ref<Texture2D> first = vector->outlineTexture;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Width(), 2048);
    EXPECT_EQ(s.scene.coloringBook->OutlineTexture(), first);
    EXPECT_EQ(s.scene.masker->Regions().RegionCount(), 2) << "inside and outside the square";
    EXPECT_TRUE(s.scene.svgOutline->IsEnabled());
    EXPECT_FALSE(s.scene.outlineRenderer->IsEnabled());

    s.Open(vector);
    EXPECT_EQ(vector->outlineTexture, first) << "opened again: not rendered again";

    s.Open(raster);
    EXPECT_FALSE(vector->outlineTexture) << "the raster build destroyed the surface's texture";
    EXPECT_FALSE(s.scene.svgOutline->IsEnabled());

    s.Open(vector);
    // Checked first, because a missing texture would also differ from `first` and let the next
    // line pass with nothing rendered.
    ASSERT_TRUE(vector->outlineTexture);
    EXPECT_FALSE(vector->outlineTexture == first);
}

TEST(LevelManager, StrokesStayInTheirRegionUnlessMaskingIsOff) {
    Session s;
    s.Open(RingPicture("ring"));
    // Raster x: outside < 512, ring line [512, 640), inside [640, 1408).
    auto finger = Ref<Object>(std::make_shared<StrokeOwner>(0));
    // Stamps 50 apart with radius 40 overlap, so the row from 300 to 900 has no gaps and passes
    // over 400, 560 and 800. Unpainted pixels at 560 and 800 are therefore the masker's doing. The
    // stroke starts outside the ring, and that is the region it keeps to.
    for (float x = 300.f; x <= 900.f; x += 50.f)
        s.Stamp(x, 1024.f, 40.f, finger);
    EXPECT_GT(s.Paint(400, 1024).a, 0);
    EXPECT_EQ(s.Paint(560, 1024).a, 0) << "line pixels are not painted";
    EXPECT_EQ(s.Paint(800, 1024).a, 0) << "the inside belongs to another region";

    s.scene.masker->SetEnabled(false);
    auto other = Ref<Object>(std::make_shared<StrokeOwner>(1));
    // The same columns on a row 176 pixels higher. Two radii make only 80, so the first stroke
    // cannot have painted the pixels checked here.
    for (float x = 300.f; x <= 900.f; x += 50.f)
        s.Stamp(x, 1200.f, 40.f, other);
    EXPECT_GT(s.Paint(560, 1200).a, 0);
    EXPECT_GT(s.Paint(800, 1200).a, 0);
}

TEST(LevelManager, PreLoadRunsBeforeTheClearAndUndoNeverReachesThePreviousPicture) {
    Session s;
    s.Open(RingPicture("first"));
    s.Stamp(300, 300, 60);
    ASSERT_GT(s.Paint(300, 300).a, 0);
    ASSERT_TRUE(PaintStateManager::Current().CanUndo());

    bool sawOldPaint = false, wasPlaying = false;
    // Subscribed after the first load, so the flags describe only the change from "first" to
    // "second". The handler reads the paint at the moment of the event, which shows whether the
    // old picture is still there to be saved.
    LevelManager::OnPreLoad().Subscribe([&] {
        sawOldPaint = s.Paint(300, 300).a > 0;
        wasPlaying = LevelManager::IsPlaying();
    });
    s.Open(RingPicture("second"));
    EXPECT_TRUE(sawOldPaint);
    EXPECT_TRUE(wasPlaying);
    EXPECT_EQ(s.Paint(300, 300).a, 0);
    EXPECT_FALSE(PaintStateManager::Current().CanUndo());
    // Called with an empty history on purpose: it must do nothing. Were the first picture's step
    // still reachable, the pixel at (300, 300) would change.
    s.scene.levelManager->Undo();
    EXPECT_EQ(s.Paint(300, 300).a, 0);

    s.Stamp(1800, 1800, 60);
    s.Stamp(300, 1800, 60);
    // One undo takes back only the latest stamp, the one at (300, 1800); the one at (1800, 1800)
    // stays.
    s.scene.levelManager->Undo();
    EXPECT_GT(s.Paint(1800, 1800).a, 0);
    EXPECT_EQ(s.Paint(300, 1800).a, 0);
    s.scene.levelManager->Redo();
    EXPECT_GT(s.Paint(300, 1800).a, 0);
}

TEST(LevelManager, SavingTwiceWritesTwiceAndListsOnceThenReopeningRestoresThePaint) {
    Session s;
    auto ring = RingPicture("ring");
    s.Open(ring);
    s.Stamp(300, 300, 60);
    ASSERT_EQ(s.scene.levelManager->SaveTexture(), PaintingSaveError::None);
    const QString file = QDir(s.dir.path()).filePath("Drawing/ring.png");
    ASSERT_TRUE(QFile::exists(file));
    ASSERT_TRUE(ring->drawedTexture);
    EXPECT_GT(ring->drawedTexture->GetPixel32(300, 300).a, 0);
    EXPECT_TRUE(GameData::I().IsTexturePainted("ring"));

    // Nothing was painted since the first save, so removing the file shows whether the second save
    // really writes or skips an unchanged picture.
    QFile::remove(file);
    ASSERT_EQ(s.scene.levelManager->SaveTexture(), PaintingSaveError::None);
    EXPECT_TRUE(QFile::exists(file)) << "the second save writes the file again";
    int listed = 0;
    for (const auto& p : TextureManager::profileTextures())
        listed += p->textureName == "ring";
    EXPECT_EQ(listed, 1);

    s.Open(RingPicture("other"));
    EXPECT_EQ(s.Paint(300, 300).a, 0);
    // The same item as before, now carrying the drawedTexture that the save gave it. The load of
    // "other" in between proves that the paint is restored and not simply left over.
    s.Open(ring);
    EXPECT_GT(s.Paint(300, 300).a, 0) << "the saved painting is the starting content";
}

TEST(LevelManager, ASavedPaintingIsInTheRecordOnDiskAtOnce) {
    Session s;
    GameData::I().Registry();
    SaveManager::I().Load();
    s.Open(RingPicture("ring"));
    s.Stamp(300, 300, 60);
    ASSERT_EQ(s.scene.levelManager->SaveTexture(), PaintingSaveError::None);
    // Read straight after SaveTexture, with no frame stepped and no explicit Save(), so the record
    // must have been written within the call.
    QFile record(QDir(s.dir.path()).filePath("SaveFolder/GameData"));
    ASSERT_TRUE(record.open(QIODevice::ReadOnly)) << "no pause needed: a crash now must not lose the work";
    // With exceptions turned off, a damaged record gives a discarded value, which is not an object
    // and fails the next assertion.
    const auto json = nlohmann::json::parse(record.readAll().toStdString(), nullptr, false);
    ASSERT_TRUE(json.is_object());
    // Keys and values are parallel arrays: entry 0 of `_values` belongs to "ring".
    EXPECT_EQ(json["textureSaveInfos"]["_keys"], nlohmann::json::array({"ring"}));
    EXPECT_EQ(json["textureSaveInfos"]["_values"][0]["isPainted"], true);
}

namespace {
// A file that cannot be opened gives an empty array, so a caller comparing two reads must first
// check that there was something to read.
QByteArray Bytes(const std::string& path) {
    QFile f(QString::fromStdString(path));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Saves a stamped painting of `picture` after `breakIt` spoiled the storage, and checks that
// the failure changed nothing: the session stays open with its stroke and undo step, the
// picture has no painting, nothing is listed or marked, the record file is as it was.
void ExpectFailedSave(Session& s, const Picture& picture, const std::function<void()>& breakIt,
                      PaintingSaveError reason) {
    GameData::I().Registry();
    SaveManager::I().Load();
    // Writes a record before anything goes wrong. Without it both reads would be empty and the
    // final comparison would prove nothing.
    ASSERT_TRUE(SaveManager::I().Save());
    const std::string recordFile = s.data + "/SaveFolder/GameData";
    const QByteArray recordBefore = Bytes(recordFile);
    ASSERT_FALSE(recordBefore.isEmpty());
    s.Open(picture);
    s.Stamp(300, 300, 60);
    // Comes after the load and the stamp, so that only the save meets the spoiled storage.
    breakIt();
    EXPECT_EQ(s.scene.levelManager->SaveTexture(), reason);
    EXPECT_TRUE(LevelManager::IsPlaying());
    EXPECT_GT(s.Paint(300, 300).a, 0) << "the strokes stay in the open painting";
    EXPECT_TRUE(PaintStateManager::Current().CanUndo());
    EXPECT_FALSE(picture->drawedTexture);
    EXPECT_TRUE(TextureManager::profileTextures().empty());
    EXPECT_EQ(GameData::I().TextureSaveInfos().Find(picture->textureName), nullptr);
    EXPECT_EQ(Bytes(recordFile), recordBefore);
}
} // namespace

TEST(LevelManager, AFailedSaveChangesNothingAndSaysWhy) {
    struct Case {
        const char* name;
        std::string picture;
        std::function<void(const std::string& data)> breakIt;
        PaintingSaveError reason;
    };
    auto nothing = [](const std::string&) {};
    // The long name has 252 bytes and ".png" adds 4, which makes 256, one over the limit.
    // "../ring" would lead out of the Drawing folder. In the last case ring.png is a folder with a
    // child, so a file cannot take its place. The two name cases need no damage to the storage.
    const std::vector<Case> cases = {
        {"Drawing is a file", "ring",
         [](const std::string& data) {
             QFile f(QString::fromStdString(data + "/Drawing"));
             f.open(QIODevice::WriteOnly);
         },
         PaintingSaveError::FolderIsFile},
        {"name over 255 bytes", std::string(252, 'n'), nothing, PaintingSaveError::NameTooLong},
        {"name refused as unsafe", "../ring", nothing, PaintingSaveError::UnsafeName},
        {"painting file is a folder", "ring",
         [](const std::string& data) { QDir().mkpath(QString::fromStdString(data + "/Drawing/ring.png/x")); },
         PaintingSaveError::WriteFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new session per case, so that one case's damage or record does not reach the next.
        Session s;
        ExpectFailedSave(
            s, RingPicture(c.picture), [&] { c.breakIt(s.data); }, c.reason);
    }
}

TEST(LevelManager, AFailedSaveOnAFullOrReadOnlyStorageSaysWhich) {
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "full" : "read-only");
        Session s;
        // The paintings' folder is its own small storage; the record stays writable.
        test::SmallTmpfs storage(s.data + "/Drawing", "1m");
        // Skipping returns from the whole test, so the read-only round is not tried either when
        // the storage cannot be mounted.
        if (!storage.Mounted())
            GTEST_SKIP() << storage.Why();
        auto breakIt = [&] {
            if (!full) {
                ASSERT_TRUE(storage.MakeReadOnly()) << storage.Why();
                return;
            }
            ASSERT_TRUE(storage.Fill());
        };
        ExpectFailedSave(s, RingPicture("ring"), breakIt,
                         full ? PaintingSaveError::StorageFull : PaintingSaveError::FolderReadOnly);
    }
}

TEST(LevelManager, EyedropperColourGoesUpThroughColorPicked) {
    Session s;
    Color seen;
    LevelManager::ColorPicked().Subscribe([&](const Color& c) { seen = c; });
    // Raised directly on the reader, so only the forwarding is tested and not the picking of a
    // pixel. The three channels differ, so a swapped channel would show, and their values are
    // exact in a float, so they can be compared for equality.
    s.scene.readColor->OnColorRead.Raise(Color{0.25f, 0.5f, 0.75f, 1.f});
    EXPECT_EQ(seen, (Color{0.25f, 0.5f, 0.75f, 1.f}));
    EXPECT_FALSE(s.scene.readColor->gameObject().ActiveSelf()) << "inactive until a pick";
}

TEST(PaintedChecker, EnablesAfterTheFirstStrokeAndStaysUntilTheNextLoad) {
    Session s;
    s.Open(RingPicture("ring"));
    EXPECT_FALSE(s.scene.paintedButton->Interactable());
    s.Stamp(300, 300, 60);
    s.ctx.Loop().StepFrames(1);
    EXPECT_TRUE(s.scene.paintedButton->Interactable());
    s.scene.levelManager->Undo();
    // Gives the checker a frame in which it could react to the undo; without it the button would
    // look enabled merely because nothing had run.
    s.ctx.Loop().StepFrames(1);
    EXPECT_TRUE(s.scene.paintedButton->Interactable()) << "undoing every stroke keeps it enabled";
    s.Open(RingPicture("next"));
    EXPECT_FALSE(s.scene.paintedButton->Interactable());
}

TEST(CaptureManager, OpaqueRgbOfTheSavedPaintingWithItsOutlineOnTop) {
    Session s;
    s.Open(RingPicture("ring"));
    s.Stamp(460, 1024, 100);
    s.Stamp(1024, 1024, 100, Ref<Object>(std::make_shared<StrokeOwner>(1))); // another finger, another region
    s.scene.masker->SetEnabled(false);
    // Covers x from 550 to 610, wholly within the line's 512 to 639. The masker has to be off by
    // now, since it keeps paint off line pixels. Pixel 560, checked below, thus has both paint and
    // outline.
    s.Stamp(580, 1024, 30); // paint under the line, so the outline has something to cover
    ASSERT_EQ(s.scene.levelManager->SaveTexture(), PaintingSaveError::None);
    const Ref<Texture2D> image = CaptureManager::I().Capture();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width(), 2048);
    EXPECT_EQ(image->Height(), 2048);
    EXPECT_EQ(image->Format(), TextureFormat::RGB24);
    EXPECT_EQ(image->GetPixel32(560, 1024), Color32(0, 0, 0, 255)) << "outline over the paint";
    EXPECT_EQ(image->GetPixel32(460, 1024), Color32(255, 0, 0, 255));
    EXPECT_EQ(image->GetPixel32(1024, 1024), Color32(255, 0, 0, 255));
    EXPECT_EQ(image->GetPixel32(100, 1900), Color32(255, 255, 255, 255))
        << "unpainted is the white background";
    EXPECT_FALSE(s.scene.captureManager->content->ActiveSelf());
}

// The direct composite of a same-size outline must be what the capture camera draws: a
// soft-edged outline with every alpha, over paint with soft edges and over bare paper.
TEST(CaptureManager, TheDirectCompositeMatchesTheCameraPixelForPixel) {
    Session s;
    auto lines = Texture2D::Create(2048, 2048);
    for (int y = 0; y < 2048; ++y) {
        for (int x = 0; x < 2048; ++x) {
            const float d = std::hypot(x - 1024.f, y - 1024.f);
            // Opaque at distance 600 from the centre and fading to nothing at 560 and 640. At 620
            // alpha is 1 - 20 / 40 = 0.5, stored as 128 after rounding.
            const float a = std::clamp(1.f - std::abs(d - 600.f) / 40.f, 0.f, 1.f); // a ring, 80 px of ramp
            lines->SetPixel32(x, y, Color32(20, 10, 0, static_cast<std::uint8_t>(a * 255.f + 0.5f)));
        }
    }
    lines->Apply();
    auto picture = std::make_shared<TextureConfigItem>();
    picture->textureName = "soft-ring";
    picture->outlineSprite = Sprite::Create(lines, {0, 0, 2048, 2048}, {0.5f, 0.5f});
    s.Open(picture);
    // Otherwise the paint would be kept off the line's pixels, and the partly transparent outline
    // would have no paint beneath it to blend with.
    s.scene.masker->SetEnabled(false);
    s.Stamp(1024, 1024, 500);
    s.Stamp(1624, 1024, 120); // across the ring's soft edge
    ASSERT_EQ(s.scene.levelManager->SaveTexture(), PaintingSaveError::None);
    const Ref<Texture2D> direct = CaptureManager::I().Capture();
    const Ref<Texture2D> camera = CaptureManager::I().CaptureByCamera();
    ASSERT_TRUE(direct && camera);
    ASSERT_EQ(direct->Format(), TextureFormat::RGB24);
    ASSERT_EQ(camera->Format(), TextureFormat::RGB24);
    // The camera blends premultiplied 8-bit colour, rounding at each step; the direct
    // composite rounds once. They may differ by a few levels where alpha is partial.
    int worst = 0;
    // Compares every byte of both images; the format checks above ensure three bytes per pixel in
    // each.
    for (std::size_t i = 0, n = std::size_t{2048} * 2048 * 3; i < n; ++i)
        worst = std::max(worst, std::abs(int(direct->Data()[i]) - int(camera->Data()[i])));
    EXPECT_LE(worst, 3);
    EXPECT_EQ(direct->GetPixel32(1024, 1024), Color32(255, 0, 0, 255));
    // The gallery's JPEG is composed row by row into the encoder: the same picture, top row first.
    const QImage jpeg = QImage::fromData(CaptureManager::I().CaptureJpeg(90), "JPG");
    ASSERT_EQ(jpeg.size(), QSize(2048, 2048));
    // QImage counts rows from the top and Texture2D from the bottom, so row y becomes 2047 - y:
    // 1024 is read at 1023 and 1624 at 423. The colours are compared with some room because JPEG
    // is lossy.
    const QRgb red = jpeg.pixel(1024, 2047 - 1024), ring = jpeg.pixel(1024, 2047 - 1624);
    EXPECT_NEAR(qRed(red), 255, 6);
    EXPECT_NEAR(qGreen(red), 0, 6);
    EXPECT_NEAR(qRed(ring), 20, 8) << "the ring's middle, near the top of the file";
    EXPECT_EQ(direct->GetPixel32(1024, 1624), Color32(20, 10, 0, 255)) << "the ring's middle";
}

} // namespace

namespace {

TEST(PaintingScene, OpensACataloguePictureByNameReadyToPaint) {
    QTemporaryDir root;
    QDir(root.path()).mkpath("Configs");
    QDir(root.path()).mkpath("Pictures");
    {
        // The inner block closes both files at its end, so their contents are on disk before the
        // context and scene below read them.
        QFile json(QDir(root.path()).filePath("Configs/TextureConfigList.json"));
        json.open(QIODevice::WriteOnly);
        json.write(R"({"categories": [{"name": "Tests", "icon": "", "textures": [
            {"isSVG": false, "textureName": "ring", "texturePath": "Pictures/ring"}]}]})");
        QFile png(QDir(root.path()).filePath("Pictures/ring.png"));
        png.open(QIODevice::WriteOnly);
        png.write(RingPicture("ring")->outlineSprite->texture->EncodeToPNG());
    }
    AppContext ctx({.resourceRoots = {root.path().toStdString()}, .logToStderr = false});
    PaintingScene scene = PaintingScene::Build({.defaultBrush = true});
    ctx.Loop().StepFrames(1);

    std::string error;
    // An unknown name must be refused with an error that mentions it; the same scene must then
    // still open a known picture.
    EXPECT_FALSE(scene.OpenPicture("missing", &error));
    EXPECT_NE(error.find("missing"), std::string::npos);
    ASSERT_TRUE(scene.OpenPicture("ring", &error)) << error;
    ctx.Loop().StepFrames(1);
    EXPECT_TRUE(LevelManager::IsPlaying());
    // OpenPicture also enables painting, unlike LoadLevel alone, after which the sprite is still
    // disabled.
    EXPECT_TRUE(scene.paintableSprite->IsEnabled());
    EXPECT_EQ(scene.masker->Regions().RegionCount(), 2);
}

} // namespace
