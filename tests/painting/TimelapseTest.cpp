/*
 * Checks the recordings saved beside paintings: a replay must end in the saved picture, a cut or
 * altered file must be refused, a recording must be offered only with its own painting, and a
 * hundred long strokes must stay small. Most sessions go in as queued mouse input to a full
 * painting scene, one point a frame, and come out as files in a temporary data folder. That folder
 * is all one run hands to the next, so each run goes out of scope before another context opens on
 * the same folder.
 */
#include "catalogue/DrawingFolder.h"
#include "catalogue/TextureManager.h"
#include "engine/core/AppContext.h"
#include "engine/core/FileUtil.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Input.h"
#include "engine/gfx/ResourceLoader.h"
#include "engine/platform/AudioSourceFactory.h"
#include "engine/platform/InMemoryAudioSource.h"
#include "painting/BrushManager.h"
#include "painting/LevelManager.h"
#include "painting/PaintingScene.h"
#include "painting/TimelapseCodec.h"
#include "painting/TimelapseFile.h"
#include "painting/TimelapseRecorder.h"
#include "painting/TimelapseReplayer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <functional>

using namespace tintora;

namespace {

using Picture = std::shared_ptr<TextureConfigItem>;
constexpr const char* Name = "rings";

// A 64 x 64 raster outline of two nested square rings (lines 2 pixels wide): three regions.
Picture RingsPicture() {
    // On a 2048 pixel layer one raster pixel covers 32 layer pixels. Layer point (100, 100) is
    // then raster (3, 3), outside both rings; (500, 900) is (15, 28), between them; and (1000,
    // 1000) is (31, 31), inside the inner one.
    auto tex = Texture2D::Create(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // A pixel is line when it lies in the outer square but not in the square two pixels
            // further in. On a row through the middle, ring(8, 56) gives line at x = 8 and 9 and
            // open pixels from x = 10 to 53.
            auto ring = [&](int lo, int hi) {
                const bool inside = x >= lo && x < hi && y >= lo && y < hi;
                const bool core = x >= lo + 2 && x < hi - 2 && y >= lo + 2 && y < hi - 2;
                return inside && !core;
            };
            tex->SetPixel32(x, y, Color32(0, 0, 0, ring(8, 56) || ring(22, 42) ? 255 : 0));
        }
    }
    auto p = std::make_shared<TextureConfigItem>();
    p->textureName = Name;
    p->outlineSprite = Sprite::Create(tex, {0, 0, 64, 64}, {0.5f, 0.5f});
    return p;
}

// One run of the app on a data folder: the painting scene with the brush list's tools.
struct AppRun {
    explicit AppRun(const std::string& data) : ctx({.dataFolder = data, .logToStderr = false}) {
        // The scene is built in the body rather than in the initializer list, because the context
        // must exist and the audio maker must be in place before any component is created.
        AudioSourceFactory::SetMaker([] { return std::make_shared<InMemoryAudioSource>(); });
        scene = PaintingScene::Build({.defaultBrush = true});
        ctx.Loop().StepFrames(1);
    }

    // Opens the picture, with the painting saved in the data folder when there is one.
    void Open() {
        Picture p = RingsPicture();
        QByteArray png;
        // A first session finds no file and leaves drawedTexture unset, so the picture opens
        // blank. The 2 x 2 size is only a start; loading the PNG gives the texture the painting's
        // size.
        if (FileUtil::ReadFile(DrawingFolder::FileFor(Name), png)) {
            p->drawedTexture = Texture2D::Create(2, 2);
            EXPECT_TRUE(p->drawedTexture->LoadImage(png));
        }
        // LoadLevel takes no argument and works on textureConfigItem, so the picture has to be
        // complete, saved painting included, before the call.
        scene.levelManager->textureConfigItem = p;
        scene.levelManager->LoadLevel();
        scene.paintableSprite->SetEnabled(true);
        ctx.Loop().StepFrames(1);
    }

    // Screen position of layer pixel (x, y).
    Vec2 Screen(float x, float y) const {
        // WorldToPixel is read on each call, so the result follows the picture when a test moves
        // or rescales it. Test points can stay in layer pixels whatever the page layout.
        const Vec2 world = scene.paintableTexture->WorldToPixel().Inverted().Map({x, y});
        return scene.mainCamera->WorldToScreenPoint(world);
    }

    void Use(BrushType type, Color color = Color::Black(), const std::string& texture = {}) {
        BrushManager& brushes = BrushManager::I();
        brushes.SetBrushActive(type);
        brushes.SetColor(color);
        // The texture is set on every call, and an empty name sets a null one. A gradient chosen
        // for the watercolor therefore does not carry over to the marker that follows it.
        brushes.SetTexture(texture.empty() ? Ref<Texture2D>() : ResourceLoader::LoadTexture(texture));
    }

    // The mouse along `points` (layer pixels), one point a frame.
    void Drag(const std::vector<Vec2>& points) {
        // Press, each move and release get a frame of their own, so the scene sees every point
        // instead of only the last one queued. `points` must not be empty. A single point skips
        // the loop and makes a tap of two frames.
        Input& input = ctx.GetInput();
        input.QueueMouseButton(Input::LeftButton, true, Screen(points[0].x, points[0].y));
        ctx.Loop().StepFrames(1);
        for (std::size_t i = 1; i < points.size(); ++i) {
            input.QueuePointerMove(Screen(points[i].x, points[i].y));
            ctx.Loop().StepFrames(1);
        }
        input.QueueMouseButton(Input::LeftButton, false, Screen(points.back().x, points.back().y));
        ctx.Loop().StepFrames(1);
    }
    void Tap(float x, float y) { Drag({{x, y}}); }
    // A wavy line from (x0, y) to (x1, y) in `steps` frames.
    void Line(float x0, float x1, float y, int steps = 24) {
        std::vector<Vec2> points;
        // Both ends are included, so `steps` = 24 gives 25 points. From x = 300 to 1700 that is
        // about 58 pixels a frame, with the wave near its full 40 pixels at a quarter of the way.
        for (int i = 0; i <= steps; ++i) {
            const float t = static_cast<float>(i) / steps;
            points.push_back({x0 + (x1 - x0) * t, y + 40.f * std::sin(t * 6.f)});
        }
        Drag(points);
    }

    // A failed ASSERT leaves only this method; the session goes on and the test is marked as
    // failed.
    void Save() { ASSERT_EQ(scene.levelManager->SaveTexture(), PaintingSaveError::None); }

    // Declared before `scene`, so it is constructed first and destroyed last: the scene never
    // outlives its context.
    AppContext ctx;
    PaintingScene scene;
};

struct ReplayResult {
    // The default is the worst possible value, so a result that was never filled in cannot pass
    // for a match. Replay starts its own count from 0.
    int worst = 255; // largest channel difference from the saved painting
    int painted = 0; // pixels of the saved painting with any paint
};

// Replays the saved recording in a fresh run, on a page laid out unlike the painting's.
ReplayResult Replay(const std::string& data) {
    AppRun run(data);
    TimelapseRecording recording;
    EXPECT_EQ(TimelapseFile::Read(Name, recording), TimelapseStatus::Usable);
    // Open() is not used here, since it would load the saved painting. The replay has to start
    // from a picture with no drawedTexture, or the comparison would prove nothing.
    Picture blank = RingsPicture();
    run.scene.levelManager->textureConfigItem = blank;
    run.scene.levelManager->LoadLevel();
    run.ctx.Loop().StepFrames(1);
    // Moving the page after loading shows that the replay does not depend on where the picture sat
    // on screen while it was painted.
    run.scene.coloringBook->transform().localPosition = {3.f, -1.f, 0.f};
    TimelapseReplayer replayer(run.scene, recording);
    std::string why;
    EXPECT_TRUE(replayer.Ready(&why)) << why;
    replayer.RunToEnd();

    QByteArray png;
    EXPECT_TRUE(FileUtil::ReadFile(DrawingFolder::FileFor(Name), png));
    auto saved = Texture2D::Create(2, 2);
    EXPECT_TRUE(saved->LoadImage(png));
    // The readable copy belongs to the caller, which is why it is destroyed by hand once the
    // pixels have been compared.
    Ref<Texture2D> replayed = run.scene.paintableTexture->GetReadableCopy();
    EXPECT_EQ(saved->Width(), replayed->Width());
    const std::vector<Color32> a = saved->GetPixels32(), b = replayed->GetPixels32();
    ReplayResult result{.worst = 0};
    int& worst = result.worst;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        result.painted += a[i].a > 0;
        // All four channels count, alpha included, and one bad pixel is enough to raise `worst`
        // for the whole picture.
        worst = std::max({worst, std::abs(a[i].r - b[i].r), std::abs(a[i].g - b[i].g),
                          std::abs(a[i].b - b[i].b), std::abs(a[i].a - b[i].a)});
    }
    replayed->Destroy();
    return result;
}

// `paint` gets the data folder, runs one or more whole sessions on it and returns with every run
// closed, leaving the files for Replay.
struct SessionCase {
    const char* name;
    std::function<void(const std::string& data)> paint;
};

void Fills(AppRun& r) {
    // One fill for each of the three regions. The last two share a brush, so a recording has to
    // cope with two actions from one set of brush settings.
    r.Use(BrushType::Bucket, Color(0.9f, 0.2f, 0.1f));
    r.Tap(100, 100);
    r.Use(BrushType::Bucket, Color(0.1f, 0.5f, 0.9f));
    r.Tap(1000, 1000);
    r.Tap(500, 900); // the middle ring's band
}

void Strokes(AppRun& r) {
    r.Use(BrushType::Brush, Color(0.2f, 0.7f, 0.3f));
    r.Line(300, 1700, 1800);
    r.Use(BrushType::Pencil, Color(0.5f, 0.1f, 0.6f));
    // Two pencil lines follow one brush line, with 24 and 40 steps, so points lie at different
    // distances along the strokes.
    r.Line(200, 1800, 300);
    r.Line(400, 1500, 600, 40);
}

const SessionCase Sessions[] = {
    {"fills only",
     [](const std::string& d) {
         AppRun r(d);
         r.Open();
         Fills(r);
         r.Save();
     }},
    {"strokes only",
     [](const std::string& d) {
         AppRun r(d);
         r.Open();
         Strokes(r);
         r.Save();
     }},
    {"mixed tools and textures",
     [](const std::string& d) {
         AppRun r(d);
         r.Open();
         Fills(r);
         r.Use(BrushType::Spray, Color(0.9f, 0.9f, 0.1f));
         r.Line(300, 1700, 1000);
         // White together with a gradient texture, the one case here in which the paint's colour
         // comes from a loaded resource.
         r.Use(BrushType::Watercolor, Color::White(), "Textures/Gradients/aqua");
         r.Line(200, 1800, 400);
         r.Use(BrushType::Marker, Color(0.3f, 0.3f, 0.8f));
         r.Line(700, 1300, 1024);
         // Smudge and eraser change paint that is already there, so their replay is right only if
         // all earlier strokes were replayed in the same order.
         r.Use(BrushType::Smudge);
         r.Line(300, 900, 1800);
         r.Use(BrushType::Eraser);
         r.Line(100, 1900, 1500);
         r.Save();
     }},
    {"undo and redo in the middle",
     [](const std::string& d) {
         AppRun r(d);
         r.Open();
         Fills(r);
         Strokes(r);
         // Counting each tap or line as one step, there are six. Two undos take away both pencil
         // lines, the redo brings the first one back, and the new brush line is undone again. What
         // is saved is three fills, the brush line and one pencil line.
         r.scene.levelManager->Undo();
         r.scene.levelManager->Undo();
         r.scene.levelManager->Redo();
         r.Use(BrushType::Brush, Color(0.1f, 0.1f, 0.1f));
         r.Line(100, 1900, 1200); // drops what was left to redo
         r.scene.levelManager->Undo();
         r.Save();
     }},
    {"continued after a restart",
     [](const std::string& d) {
         {
             // The inner scope ends the first run before the second context opens on the same
             // folder.
             AppRun r(d);
             r.Open();
             Fills(r);
             r.Save();
         }
         AppRun r(d);
         r.Open();
         // Another window shape: the picture sits elsewhere, at another scale.
         r.scene.coloringBook->transform().localScale = {0.75f, 0.75f, 1.f};
         // Set after Open(), so the second session's strokes are made under a layout the first
         // never had, while both must replay as one recording.
         r.scene.coloringBook->transform().localPosition = {0.5f, 0.25f, 0.f};
         r.scene.levelManager->Undo(); // nothing to undo: the history went with the last run
         Strokes(r);
         r.Save();
     }},
};

TEST(Timelapse, ReplayFromBlankEndsInTheSavedPainting) {
    for (const SessionCase& c : Sessions) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps a painting or recording of the case before from being
        // picked up as this one's.
        QTemporaryDir dir;
        const std::string data = dir.path().toStdString();
        c.paint(data);
        const ReplayResult result = Replay(data);
        // A difference of 1 leaves room for rounding in a channel. The pixel count guards the
        // other side: a blank painting and a blank replay would match perfectly.
        EXPECT_LE(result.worst, 1);
        EXPECT_GT(result.painted, 100000) << "the session painted";
    }
}

// A session saved with a recording: fills and strokes, an undo.
void PaintAndSave(const std::string& data) {
    // The run closes when the function returns, so callers may open their own context on the
    // folder.
    AppRun r(data);
    r.Open();
    Fills(r);
    Strokes(r);
    r.scene.levelManager->Undo();
    r.Save();
}

QByteArray ReadAll(const std::string& file) {
    QByteArray bytes;
    // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value.
    // After a failed read the caller gets empty bytes.
    EXPECT_TRUE(FileUtil::ReadFile(file, bytes)) << file;
    return bytes;
}

TEST(Timelapse, FileRoundTripsAndRefusesEveryCutOrAlteredCopy) {
    QTemporaryDir dir;
    const std::string data = dir.path().toStdString();
    PaintAndSave(data);
    // Paths are looked up by picture name alone, so a context on this data folder must be current
    // before DrawingFolder is asked for them.
    AppContext ctx({.dataFolder = data, .logToStderr = false});
    const QByteArray file = ReadAll(DrawingFolder::TimelapseFileFor(Name));

    TimelapseRecording rec;
    QByteArray hash;
    ASSERT_EQ(TimelapseCodec::Decode(file, rec, hash), TimelapseDecodeError::None);
    // The hash stored in the recording is taken over the painting's PNG file as it lies on disk,
    // which ties the two files together.
    EXPECT_EQ(hash, TimelapseFile::PaintingHash(ReadAll(DrawingFolder::FileFor(Name))));
    EXPECT_EQ(TimelapseCodec::Encode(rec, hash), file) << "decode then encode gives the same bytes";
    EXPECT_GE(rec.brushes.size(), 3u);
    EXPECT_FALSE(rec.layouts.empty());

    // Tries every length up to 32, where the step n / 16 is still at most 1, then steps of about a
    // sixteenth. The start of the file is covered byte by byte without decoding thousands of
    // copies.
    for (qsizetype n = 0; n < file.size(); n += std::max<qsizetype>(1, n / 16)) {
        TimelapseRecording out;
        EXPECT_EQ(TimelapseCodec::Decode(file.left(n), out, hash), TimelapseDecodeError::Damaged) << n;
        EXPECT_TRUE(out.Empty());
    }
    // Flipping one bit always changes the byte. Offset 4 is left out because it holds the version,
    // which gives a different error, as checked below.
    for (qsizetype at : {qsizetype(6), file.size() / 2, file.size() - 5, file.size() - 1}) {
        QByteArray altered = file;
        altered[at] = static_cast<char>(altered[at] ^ 0x10);
        EXPECT_EQ(TimelapseCodec::Decode(altered, rec, hash), TimelapseDecodeError::Damaged) << at;
    }
    QByteArray newer = file;
    // Only the version byte changes, yet the answer is UnknownVersion and not Damaged: the version
    // has to be judged ahead of whatever detects altered bytes.
    newer[4] = static_cast<char>(TimelapseCodec::Version + 1);
    EXPECT_EQ(TimelapseCodec::Decode(newer, rec, hash), TimelapseDecodeError::UnknownVersion);
}

// What a recording beside the painting is offered as, and that opening and saving the
// painting with an unusable one keeps the painting and drops the recording.
TEST(Timelapse, OnlyARecordingOfThePaintingBesideItIsOffered) {
    struct Case {
        const char* name;
        // Gets the path of the recording, then that of the painting. An ASSERT inside one of these
        // lambdas ends the lambda only.
        std::function<void(const std::string& recording, const std::string& painting)> spoil;
        TimelapseStatus status;
    };
    const Case cases[] = {
        {"as saved", [](const std::string&, const std::string&) {}, TimelapseStatus::Usable},
        {"missing",
         [](const std::string& r, const std::string&) { QFile::remove(QString::fromStdString(r)); },
         TimelapseStatus::Missing},
        {"cut",
         [](const std::string& r, const std::string&) {
             ASSERT_TRUE(FileUtil::WriteFileAtomically(r, ReadAll(r).left(40)));
         },
         TimelapseStatus::Damaged},
        {"not a recording",
         [](const std::string& r, const std::string&) {
             ASSERT_TRUE(FileUtil::WriteFileAtomically(r, "hello"));
         },
         TimelapseStatus::Damaged},
        {"another version",
         [](const std::string& r, const std::string&) {
             QByteArray b = ReadAll(r);
             b[4] = 99;
             ASSERT_TRUE(FileUtil::WriteFileAtomically(r, b));
         },
         TimelapseStatus::UnknownVersion},
        {"painting changed since",
         [](const std::string&, const std::string& p) {
             // A valid PNG with other content. The recording itself is untouched, so only the
             // comparison of hashes can tell that it no longer belongs to the painting.
             auto other = Texture2D::Create(2048, 2048);
             other->SetPixel32(5, 5, Color32(1, 2, 3, 255));
             ASSERT_TRUE(FileUtil::WriteFileAtomically(p, other->EncodeToPNG()));
         },
         TimelapseStatus::Mismatch},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const std::string data = dir.path().toStdString();
        PaintAndSave(data);
        QByteArray painting;
        {
            AppContext ctx({.dataFolder = data, .logToStderr = false});
            c.spoil(DrawingFolder::TimelapseFileFor(Name), DrawingFolder::FileFor(Name));
            // Read after spoiling, so in the case where the painting was replaced, the replacement
            // is what must survive the open and save below.
            painting = ReadAll(DrawingFolder::FileFor(Name));
            TimelapseRecording rec;
            EXPECT_EQ(TimelapseFile::Read(Name, rec), c.status);
            EXPECT_EQ(rec.Empty(), c.status != TimelapseStatus::Usable);
        }
        AppRun r(data);
        r.Open();
        EXPECT_EQ(r.scene.levelManager->timelapse->Usable(), c.status == TimelapseStatus::Usable);
        EXPECT_EQ(r.scene.paintableTexture->GetReadableCopy()->EncodeToPNG(),
                  r.scene.levelManager->textureConfigItem->drawedTexture->EncodeToPNG())
            << "the painting opened as it was";
        // Nothing was painted in this run. Saving must still leave the PNG the same byte for byte,
        // and keep the recording only if it was usable.
        r.Save();
        EXPECT_EQ(ReadAll(DrawingFolder::FileFor(Name)), painting) << "painting intact";
        EXPECT_EQ(FileUtil::Exists(DrawingFolder::TimelapseFileFor(Name)),
                  c.status == TimelapseStatus::Usable);
    }
}

TEST(Timelapse, DeletingThePaintingDeletesItsRecording) {
    QTemporaryDir dir;
    const std::string data = dir.path().toStdString();
    PaintAndSave(data);
    AppContext ctx({.dataFolder = data, .logToStderr = false});
    // Without this check the test would also pass if no recording had ever been written.
    ASSERT_TRUE(FileUtil::Exists(DrawingFolder::TimelapseFileFor(Name)));
    TextureManager::I().RemoveTexture(Name);
    EXPECT_FALSE(FileUtil::Exists(DrawingFolder::FileFor(Name)));
    EXPECT_FALSE(FileUtil::Exists(DrawingFolder::TimelapseFileFor(Name)));
}

// The worst case for size: a hundred strokes of 512 pixels with a point at every pixel, each
// with a brush of its own colour.
TEST(Timelapse, AHundredLongStrokesFitIn256KiB) {
    AppContext ctx({.logToStderr = false});
    auto picture = GameObject::Create("Picture");
    auto layer = picture->AddComponent<PaintableTexture>(2048, 2048);
    auto brushObject = GameObject::Create("Brush");
    auto brush = brushObject->AddComponent<DecalBrush>();
    TimelapseRecorder recorder;
    recorder.layer = layer;
    // The recorder is driven directly, without a scene or input. It needs its layer before
    // StartBlank and before any call to Snap.
    recorder.StartBlank();
    const Affine2D toWorld = layer->WorldToPixel().Inverted();
    for (int s = 0; s < 100; ++s) {
        brush->color = Color(s / 100.f, 0.5f, 1.f - s / 100.f);
        std::vector<Vec2> path;
        const float y = 100.f + 18.f * s;
        // 513 points a stroke make 51,300 in all, so the limit of 262,144 bytes allows about 5
        // bytes a point, brushes included.
        for (int i = 0; i <= 512; ++i)
            path.push_back(recorder.Snap(toWorld.Map({200.f + i, y + 30.f * std::sin(i / 40.f)})));
        recorder.Started(StrokeOwner::MouseId, {path.front()}, *brush);
        for (std::size_t i = 1; i < path.size(); ++i)
            recorder.Moved(StrokeOwner::MouseId, path[i], *brush);
        recorder.Ended(StrokeOwner::MouseId, true);
    }
    // Encode takes the hash from its caller and has no painting to check it against, so any twenty
    // bytes do.
    const QByteArray bytes = TimelapseCodec::Encode(recorder.Recording(), QByteArray(20, 'h'));
    EXPECT_LE(bytes.size(), 256 * 1024);
    TimelapseRecording back;
    QByteArray hash;
    ASSERT_EQ(TimelapseCodec::Decode(bytes, back, hash), TimelapseDecodeError::None);
    // The small size must not come from dropping points: the decoded events have to equal the
    // recorded ones exactly.
    EXPECT_EQ(back.events, recorder.Recording().events);
    RecordProperty("bytes", static_cast<int>(bytes.size()));
}

} // namespace
