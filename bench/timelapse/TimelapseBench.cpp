// The video export of a painting of 300 strokes and 40 bucket fills on the bench's 2048 x 2048
// line art, against the length of the video it makes (target: at most 0.25 x), and the cost
// of one player frame (what the in-app player draws on its worker, 30 a second at 1x, 120 at 4x).
//
// The painting is made once, through the painting scene as the app makes it: each stroke fed
// to the paint layer's sprite one point a frame (snapped by the recorder, as live input is),
// then saved with its recording.

#include "engine/core/AppContext.h"
#include "engine/core/FrameLoop.h"
#include "engine/platform/AudioSourceFactory.h"
#include "engine/platform/InMemoryAudioSource.h"
#include "painting/BrushManager.h"
#include "painting/PaintingScene.h"
#include "painting/TimelapseFile.h"
#include "painting/TimelapseRecorder.h"
#include "video/TimelapseExport.h"
#include "video/TimelapseFrames.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>
#include <memory>
#include <random>

using namespace tintora;

namespace {

constexpr const char* Name = "bench";

struct Painting {
    QTemporaryDir root, data;
    double videoSeconds = 0.0;

    Painting() {
        QDir(root.path()).mkpath("Configs");
        QDir(root.path()).mkpath("Pictures");
        QFile json(QDir(root.path()).filePath("Configs/TextureConfigList.json"));
        json.open(QIODevice::WriteOnly);
        json.write(R"({"categories": [{"name": "Bench", "icon": "", "textures": [
            {"isSVG": false, "textureName": "bench", "texturePath": "Pictures/bench"}]}]})");
        json.close();
        QFile::copy(TINTORA_BENCH_DATA "/line_2048.png", QDir(root.path()).filePath("Pictures/bench.png"));
        Paint();
    }

    std::vector<std::string> Roots() const { return {root.path().toStdString()}; }

    void Paint() {
        AppContext ctx(
            {.dataFolder = data.path().toStdString(), .resourceRoots = Roots(), .logToStderr = false});
        AudioSourceFactory::SetMaker([] { return std::make_shared<InMemoryAudioSource>(); });
        PaintingScene scene = PaintingScene::Build({.defaultBrush = true});
        ctx.Loop().StepFrames(1);
        std::string why;
        if (!scene.OpenPicture(Name, &why))
            throw std::runtime_error(why);
        ctx.Loop().StepFrames(1);
        PaintableSprite& sprite = *scene.paintableSprite;
        TimelapseRecorder& recorder = *scene.levelManager->timelapse;
        const Affine2D toWorld = scene.paintableTexture->WorldToPixel().Inverted();
        auto feed = [&](float x, float y, bool lifted) {
            sprite.Feed(StrokeOwner::MouseId, recorder.Snap(toWorld.Map({x, y})), lifted);
        };
        std::mt19937 random(7);
        std::uniform_real_distribution<float> at(150.f, 1900.f), hue(0.f, 1.f);
        BrushManager& brushes = BrushManager::I();
        const BrushType tools[] = {BrushType::Brush, BrushType::Pencil, BrushType::Marker, BrushType::Spray};
        for (int i = 0; i < 40; ++i) {
            brushes.SetBrushActive(BrushType::Bucket);
            brushes.SetColor(Color::HSVToRGB(hue(random), 0.6f, 0.9f));
            const float x = at(random), y = at(random);
            feed(x, y, false);
            feed(x, y, true);
            for (int s = 0; s < 300 / 40 + (i < 300 % 40); ++s) {
                brushes.SetBrushActive(tools[(i + s) % 4]);
                brushes.SetColor(Color::HSVToRGB(hue(random), 0.7f, 0.8f));
                const float x0 = at(random), y0 = at(random), angle = hue(random) * 6.28f;
                for (int p = 0; p < 10; ++p)
                    feed(x0 + std::cos(angle) * 20.f * p,
                         y0 + std::sin(angle) * 20.f * p + 15.f * std::sin(p * 0.7f), p == 9);
            }
        }
        if (scene.levelManager->SaveTexture() != PaintingSaveError::None)
            throw std::runtime_error("the bench painting was not saved");
    }
};

Painting& Shared() {
    static Painting painting;
    return painting;
}

void BM_ExportVideo(benchmark::State& state) {
    Painting& p = Shared();
    const std::string out = p.data.path().toStdString() + "/bench.mp4";
    TimelapseExportResult r;
    for (auto _ : state) {
        r = TimelapseExport::Run({.dataFolder = p.data.path().toStdString(),
                                  .resourceRoots = p.Roots(),
                                  .picture = Name,
                                  .output = out});
        if (r.outcome != TimelapseExportResult::Outcome::Done)
            state.SkipWithError(r.message.c_str());
    }
    const double seconds = r.frames / 30.0;
    state.counters["video_s"] = seconds;
    state.counters["frames"] = r.frames;
    state.counters["file_MB"] = QFileInfo(QString::fromStdString(out)).size() / 1e6;
}
BENCHMARK(BM_ExportVideo)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// Every frame of the player in turn (the worker's cost at 1x), read per frame.
void BM_PlayerFrame(benchmark::State& state) {
    Painting& p = Shared();
    AppContext ctx(
        {.dataFolder = p.data.path().toStdString(), .resourceRoots = p.Roots(), .logToStderr = false});
    TimelapseRecording rec;
    if (TimelapseFile::Read(Name, rec) != TimelapseStatus::Usable) {
        state.SkipWithError("no recording");
        return;
    }
    TimelapseFrames frames(rec);
    std::string why;
    if (!frames.Open(Name, &why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    int f = 0;
    const int total = frames.Schedule().totalFrames;
    for (auto _ : state) {
        benchmark::DoNotOptimize(frames.Render(f).data());
        f = (f + 1) % total;
    }
}
BENCHMARK(BM_PlayerFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
