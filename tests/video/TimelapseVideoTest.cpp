/*
 * Paints a small picture through simulated input, saves it, and checks the timelapse video made
 * from the recording that the save leaves behind. PaintAndSave writes painting and recording into
 * a data folder; TimelapseExport or TimelapseFrames then reads them from that folder together with
 * the Catalogue's picture, so both folders must last for the whole test. Frame sizes and schedules
 * are checked without painting, the latter on recordings put together by Made.
 */
#include "catalogue/DrawingFolder.h"
#include "engine/core/AppContext.h"
#include "engine/core/FileUtil.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Input.h"
#include "engine/platform/AudioSourceFactory.h"
#include "engine/platform/InMemoryAudioSource.h"
#include "painting/BrushManager.h"
#include "painting/PaintingScene.h"
#include "painting/TimelapseFile.h"
#include "video/TimelapseCanvas.h"
#include "video/TimelapseExport.h"
#include "video/TimelapseFrames.h"
#include "video/TimelapseSchedule.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>

using namespace tintora;

namespace {

using Outcome = TimelapseExportResult::Outcome;
// Must equal the textureName in the catalogue's JSON; the file names rings.png and
// rings.png.timelapse used below depend on it too.
constexpr const char* Name = "rings";

// A catalogue of one raster picture: two nested square rings on a 256 x 256 outline.
struct Catalogue {
    // The folder is deleted together with this object, so the object must outlive every run that
    // uses Roots().
    QTemporaryDir root;
    explicit Catalogue(int width = 256, int height = 256) {
        QDir(root.path()).mkpath("Configs");
        QDir(root.path()).mkpath("Pictures");
        QFile json(QDir(root.path()).filePath("Configs/TextureConfigList.json"));
        EXPECT_TRUE(json.open(QIODevice::WriteOnly));
        json.write(R"({"categories": [{"name": "Tests", "icon": "", "textures": [
            {"isSVG": false, "textureName": "rings", "texturePath": "Pictures/rings"}]}]})");
        // The outline's background is transparent, so that paint shows between the lines when the
        // outline is drawn over it.
        QImage outline(width, height, QImage::Format_ARGB32);
        outline.fill(Qt::transparent);
        QPainter p(&outline);
        p.setPen(QPen(Qt::black, 4));
        // At 256 x 256 the outer ring starts at 32 with sides of 192, and the inner one starts at
        // 96 with sides of 64.
        p.drawRect(width / 8, height / 8, width * 3 / 4, height * 3 / 4);
        p.drawRect(width * 3 / 8, height * 3 / 8, width / 4, height / 4);
        p.end();
        EXPECT_TRUE(outline.save(QDir(root.path()).filePath("Pictures/rings.png")));
    }
    std::vector<std::string> Roots() const { return {root.path().toStdString()}; }
};

// Paints the picture in a run of its own and saves it: bucket fills and strokes.
void PaintAndSave(const std::string& data, const Catalogue& catalogue, int strokes = 6) {
    // The context lives only as long as this function, so a later export or player starts from
    // what was saved, not from state in memory.
    AppContext ctx({.dataFolder = data, .resourceRoots = catalogue.Roots(), .logToStderr = false});
    // Set before the scene is built, so that audio sources made while building it already come
    // from this maker.
    AudioSourceFactory::SetMaker([] { return std::make_shared<InMemoryAudioSource>(); });
    PaintingScene scene = PaintingScene::Build({.defaultBrush = true});
    ctx.Loop().StepFrames(1);
    std::string error;
    // A failing ASSERT leaves only this function; the calling test goes on and then fails on the
    // absent recording or painting.
    ASSERT_TRUE(scene.OpenPicture(Name, &error)) << error;
    ctx.Loop().StepFrames(1);
    const PaintableTexture& layer = *scene.paintableTexture;
    // Takes a position as fractions of the layer and goes from layer pixel to world to screen. On
    // a 256-pixel layer, 0.5 is pixel 128. Strokes thus hit the same spot of the picture whatever
    // the camera shows.
    auto screen = [&](float u, float v) {
        const Vec2 world = layer.WorldToPixel().Inverted().Map({u * layer.Width(), v * layer.Height()});
        return scene.mainCamera->WorldToScreenPoint(world);
    };
    Input& input = ctx.GetInput();
    // Presses at the first point, moves through the others and releases at the last. A frame is
    // run after each event, so that events do not pile up in one frame. A single point makes a
    // tap.
    auto drag = [&](const std::vector<Vec2>& uv) {
        input.QueueMouseButton(Input::LeftButton, true, screen(uv[0].x, uv[0].y));
        ctx.Loop().StepFrames(1);
        for (std::size_t i = 1; i < uv.size(); ++i) {
            input.QueuePointerMove(screen(uv[i].x, uv[i].y));
            ctx.Loop().StepFrames(1);
        }
        input.QueueMouseButton(Input::LeftButton, false, screen(uv.back().x, uv.back().y));
        ctx.Loop().StepFrames(1);
    };
    BrushManager& brushes = BrushManager::I();
    brushes.SetBrushActive(BrushType::Bucket);
    brushes.SetColor(Color(0.95f, 0.6f, 0.1f));
    // Fills the area outside the outer ring: 0.05 of 256 is about pixel 13, and the ring starts at
    // 32. The next tap, at pixel 128, falls inside the inner ring.
    drag({{0.05f, 0.05f}});
    brushes.SetColor(Color(0.2f, 0.5f, 0.9f));
    drag({{0.5f, 0.5f}});
    brushes.SetBrushActive(BrushType::Brush);
    // Each stroke has 31 points from 0.2 to 0.8 of the width along a shallow sine wave. The next
    // stroke is shifted by 0.01 of the height and has 0.1 more red, so strokes overlap but remain
    // distinct.
    for (int s = 0; s < strokes; ++s) {
        brushes.SetColor(Color(0.1f * s, 0.8f, 0.3f));
        std::vector<Vec2> line;
        for (int i = 0; i <= 30; ++i)
            line.push_back({0.2f + 0.02f * i, 0.2f + 0.01f * s + 0.02f * std::sin(i * 0.4f)});
        drag(line);
    }
    ASSERT_EQ(scene.levelManager->SaveTexture(), PaintingSaveError::None);
}

// Gives the program at most a minute. Failing to start, running too long or a non-zero exit code
// marks the test as failed, with the program's error output in the message; whatever it printed is
// still returned.
std::string RunTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput().toStdString();
}

// The saved painting as the video should end: paint over white paper, the outline in black,
// scaled to the frame with Qt's own smooth scaling.
QImage ExpectedLastFrame(const std::string& data, const Catalogue& catalogue, int w, int h) {
    QImage paint;
    EXPECT_TRUE(paint.load(QString::fromStdString(data + "/Drawing/rings.png")));
    QImage outline(QDir(catalogue.root.path()).filePath("Pictures/rings.png"));
    // The frame format has no transparency, so white stays visible wherever neither paint nor
    // outline covers it.
    QImage out(w, h, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(0, 0, w, h), paint);
    p.drawImage(QRect(0, 0, w, h), outline);
    p.end();
    return out;
}

TEST(TimelapseVideo, ExportIsH264At30FpsEndingInThePainting) {
    Catalogue catalogue;
    QTemporaryDir data;
    PaintAndSave(data.path().toStdString(), catalogue);
    const std::string out = data.path().toStdString() + "/rings.mp4";
    double lastProgress = 0.0;
    int reports = 0;
    const TimelapseExportResult r = TimelapseExport::Run({.dataFolder = data.path().toStdString(),
                                                          .resourceRoots = catalogue.Roots(),
                                                          .picture = Name,
                                                          .output = out,
                                                          .progress = [&](double p) {
                                                              // Progress may stand still but not go back.
                                                              // Afterwards it must have ended at exactly 1.0, with
                                                              // one report per frame.
                                                              EXPECT_GE(p, lastProgress);
                                                              lastProgress = p;
                                                              ++reports;
                                                          }});
    ASSERT_EQ(r.outcome, Outcome::Done) << r.message;
    EXPECT_EQ(lastProgress, 1.0);
    EXPECT_EQ(reports, r.frames);

    const auto probe = nlohmann::json::parse(
        RunTool(TINTORA_FFPROBE,
                {"-v", "error", "-select_streams", "v:0", "-show_entries",
                 QStringLiteral("stream=codec_name,width,height,r_frame_rate,pix_fmt:format=duration"), "-of",
                 "json", QString::fromStdString(out)}));
    const auto& stream = probe["streams"][0];
    EXPECT_EQ(stream["codec_name"], "h264");
    EXPECT_EQ(stream["pix_fmt"], "yuv420p");
    EXPECT_EQ(stream["width"], 1080);
    EXPECT_EQ(stream["height"], 1080);
    EXPECT_EQ(stream["r_frame_rate"], "30/1");
    // ffprobe gives the duration as text in its JSON, so it is converted before the comparison.
    // The upper limit of 32 is 30 seconds of content plus 2 on the finished picture.
    const double duration = std::stod(probe["format"]["duration"].get<std::string>());
    EXPECT_GE(duration, 10.0);
    EXPECT_LE(duration, 32.0);

    const QString last = data.path() + "/last.png";
    // Starts half a second before the end and writes each frame over the same image file, so the
    // last one remains. All these frames lie within the two seconds that show the finished
    // picture.
    RunTool(TINTORA_FFMPEG,
            {"-v", "error", "-sseof", "-0.5", "-i", QString::fromStdString(out), "-update", "1", "-y", last});
    QImage got(last);
    // Must stop the test on failure, since the loops below read pixels of both images up to 1080 x
    // 1080.
    ASSERT_EQ(got.size(), QSize(1080, 1080));
    got = got.convertToFormat(QImage::Format_RGB32);
    const QImage want = ExpectedLastFrame(data.path().toStdString(), catalogue, 1080, 1080);
    // Differences are added up per colour channel, so that an error in one channel is not thinned
    // out by the other two. A mean below 3 of 255 leaves room for lossy compression, coarser
    // colour resolution and another scaling method.
    double sum[3] = {0, 0, 0};
    for (int y = 0; y < 1080; ++y) {
        for (int x = 0; x < 1080; ++x) {
            const QRgb a = got.pixel(x, y), b = want.pixel(x, y);
            sum[0] += std::abs(qRed(a) - qRed(b));
            sum[1] += std::abs(qGreen(a) - qGreen(b));
            sum[2] += std::abs(qBlue(a) - qBlue(b));
        }
    }
    for (double s : sum) {
        EXPECT_LT(s / (1080.0 * 1080.0), 3.0);
        RecordProperty("meanAbsDiff", std::to_string(s / (1080.0 * 1080.0)));
    }
    // With this variable set, the video outlives the temporary folder. QFile::copy does not
    // replace an existing file, so an older copy at that path stays.
    if (const char* keep = std::getenv("TINTORA_KEEP_VIDEO"))
        QFile::copy(QString::fromStdString(out), QString::fromUtf8(keep));
}

// The player scrubs back and forth: a frame looks the same however it was reached.
TEST(TimelapseVideo, AFrameReachedAgainAfterALaterOneIsTheSame) {
    Catalogue catalogue;
    QTemporaryDir data;
    PaintAndSave(data.path().toStdString(), catalogue);
    AppContext ctx(
        {.dataFolder = data.path().toStdString(), .resourceRoots = catalogue.Roots(), .logToStderr = false});
    TimelapseRecording rec;
    ASSERT_EQ(TimelapseFile::Read(Name, rec), TimelapseStatus::Usable);
    // `rec` is declared before `frames` and so outlives it.
    TimelapseFrames frames(rec);
    std::string why;
    ASSERT_TRUE(frames.Open(Name, &why)) << why;
    const int total = frames.Schedule().totalFrames;
    const std::vector<std::uint8_t> first = frames.Render(5), middle = frames.Render(total / 2);
    const std::vector<std::uint8_t> end = frames.Render(total - 1);
    // Without this, a renderer that gave the same picture for every frame would pass the
    // comparisons below.
    EXPECT_NE(first, end);
    EXPECT_EQ(frames.Render(total / 2), middle) << "back from the end";
    EXPECT_EQ(frames.Render(5), first) << "back to the start";
}

TEST(TimelapseVideo, NoUsableRecordingOrACancelLeavesNoFile) {
    Catalogue catalogue;
    QTemporaryDir data;
    const std::string folder = data.path().toStdString();
    const std::string out = folder + "/out.mp4";
    auto run = [&](const std::atomic<bool>* cancel = nullptr) {
        return TimelapseExport::Run({.dataFolder = folder,
                                     .resourceRoots = catalogue.Roots(),
                                     .picture = Name,
                                     .output = out,
                                     .cancel = cancel});
    };
    EXPECT_EQ(run().outcome, Outcome::NoRecording) << "nothing painted yet";
    PaintAndSave(folder, catalogue, 2);
    const std::string recording = folder + "/Drawing/rings.png.timelapse";
    QByteArray bytes;
    ASSERT_TRUE(FileUtil::ReadFile(recording, bytes));
    // Half of the recording is cut off. The export must then report that there is no recording it
    // can use, with a message that calls it damaged.
    ASSERT_TRUE(FileUtil::WriteFileAtomically(recording, bytes.left(bytes.size() / 2)));
    const TimelapseExportResult damaged = run();
    EXPECT_EQ(damaged.outcome, Outcome::NoRecording);
    EXPECT_NE(damaged.message.find("damaged"), std::string::npos) << damaged.message;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(out)));

    // The whole recording is put back first, so the cancel is the only thing that can stop the
    // next run. The flag is already set when that run starts.
    ASSERT_TRUE(FileUtil::WriteFileAtomically(recording, bytes));
    std::atomic<bool> cancel{true};
    EXPECT_EQ(run(&cancel).outcome, Outcome::Cancelled);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(out)));
    // The painting and its recording lie in the Drawing subfolder, which this listing does not
    // enter, so the top folder must have no files at all.
    EXPECT_EQ(QDir(data.path()).entryList(QDir::Files).size(), 0) << "no temporary file either";
}

// The longer side becomes 1080 and the shorter follows in proportion, rounded to an even number,
// as yuv420p stores colour at half size in both directions. For 7 x 3 the exact height is 462.86,
// which gives 462 and not 463; for 1000 x 333 it is 359.64, which gives 360.
TEST(TimelapseVideo, FramesKeepThePicturesAspectInEvenSizes) {
    struct Case {
        int w, h, fw, fh;
    };
    for (const Case c : {Case{2048, 2048, 1080, 1080}, Case{1024, 768, 1080, 810}, Case{768, 1024, 810, 1080},
                         Case{1000, 333, 1080, 360}, Case{7, 3, 1080, 462}}) {
        int fw = 0, fh = 0;
        TimelapseCanvas::FrameSize(c.w, c.h, fw, fh);
        EXPECT_EQ(fw, c.fw) << c.w << "x" << c.h;
        EXPECT_EQ(fh, c.fh) << c.w << "x" << c.h;
    }
}

// A recording of `taps` taps and `strokes` strokes of `points` points each.
TimelapseRecording Made(int taps, int strokes, int points) {
    // A tap adds two events, a stroke its number of points plus two, as Down counts as the first
    // point. The closing Undo belongs to neither, so even a recording without taps and strokes has
    // one event to schedule.
    TimelapseRecording r;
    using K = TimelapseEventKind;
    for (int i = 0; i < taps; ++i) {
        r.events.push_back({.kind = K::Down, .x = 16 * i, .y = 32});
        r.events.push_back({.kind = K::Lift});
    }
    for (int s = 0; s < strokes; ++s) {
        r.events.push_back({.kind = K::Brush});
        r.events.push_back({.kind = K::Down});
        for (int i = 1; i < points; ++i)
            r.events.push_back({.kind = K::Move, .x = i});
        r.events.push_back({.kind = K::Lift});
    }
    r.events.push_back({.kind = K::Undo});
    return r;
}

TEST(TimelapseVideo, ScheduleFitsAnyPaintingIntoTenToThirtySecondsAndEndsOnThePicture) {
    struct Case {
        const char* name;
        int taps, strokes, points;
        double seconds; // content length
    };
    // At 240 points a second, 40 strokes of 120 points take 20 seconds. The 200 points of "a few
    // strokes" would take less than one and are stretched to 10; the 600,000 of "huge" would take
    // 2,500 and are held to 30.
    const Case cases[] = {
        {"empty", 0, 0, 0, 10.0},          {"one tap", 1, 0, 0, 10.0},
        {"a few strokes", 3, 5, 40, 10.0}, {"4800 points at 240 a second", 0, 40, 120, 20.0},
        {"huge", 500, 3000, 200, 30.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TimelapseRecording rec = Made(c.taps, c.strokes, c.points);
        const TimelapseSchedule s = TimelapseSchedule::For(rec);
        EXPECT_NEAR(s.contentFrames, c.seconds * 30, 1);
        EXPECT_EQ(s.totalFrames, s.contentFrames + 60) << "two seconds on the finished picture";
        ASSERT_FALSE(s.steps.empty());
        // The last step must reach the end of the events, the closing Undo included, or the video
        // would stop short of the finished picture.
        EXPECT_EQ(s.steps.back().end, rec.events.size());
        int wipes = 0;
        for (const TimelapseStep& step : s.steps)
            wipes += step.wipe;
        // Each tap gets a wiping step of its own, and strokes get none.
        EXPECT_EQ(wipes, c.taps);
        TimelapseSchedule::Position before{};
        for (int f = 0; f < s.totalFrames; ++f) {
            const TimelapseSchedule::Position at = s.At(f);
            // A position is a step and how far that step has come. Frames may repeat a position
            // but not go back, and progress stays below 1 because a completed step is given as the
            // next step at its start.
            EXPECT_TRUE(at.step > before.step || (at.step == before.step && at.progress >= before.progress))
                << f;
            EXPECT_GE(at.progress, 0.0);
            EXPECT_LT(at.progress, 1.0);
            before = at;
        }
        // A step equal to the number of steps, one past the last, means that everything is shown.
        // Since positions never go back, the 60 closing frames stay there.
        EXPECT_EQ(s.At(s.contentFrames - 1).step, s.steps.size()) << "the content's last frame shows it all";
        // The limit matters only when taps and strokes share the time. In "huge", 500 taps may use
        // 300 of 900 frames, or 0.6 frames each, so frames per step are fractions and the sum is
        // compared with a small tolerance.
        if (c.taps && c.strokes) {
            double tapFrames = 0;
            for (const TimelapseStep& step : s.steps)
                tapFrames += step.wipe ? step.frames : 0.0;
            EXPECT_LE(tapFrames, s.contentFrames / 3.0 + 1e-6) << "taps take at most a third";
        }
    }
}

} // namespace
