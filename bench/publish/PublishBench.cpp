// Publishing a painting: CaptureManager::Capture (the saved painting and its outline drawn
// into one opaque image) and the JPEG encode at the gallery's quality, against TurboJPEG
// compressing the same pixels (4:2:0, the same quality) in the same run.
//   build/<dir>/bin/publish_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
//       --benchmark_enable_random_interleaving=true   (one line)
// The picture is bench/data/line_2048.png with bench/data/paint_2048.png as its painting.

#include "catalogue/TextureConfigItem.h"
#include "engine/core/AppContext.h"
#include "engine/core/FrameLoop.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "painting/CaptureManager.h"
#include "painting/LevelManager.h"
#include "painting/PaintingScene.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <turbojpeg.h>

using namespace tintora;

namespace {

constexpr int Quality = 90; // the gallery's (SavedPopup::JpegQuality)

Ref<Texture2D> Load(const char* name) {
    QFile file(QString::fromStdString(std::string(TINTORA_BENCH_DATA) + "/" + name));
    auto texture = Texture2D::Create(1, 1);
    if (!file.open(QIODevice::ReadOnly) || !texture->LoadImage(file.readAll())) {
        std::fprintf(stderr, "missing or unreadable bench input %s\n", name);
        std::exit(2);
    }
    return texture;
}

// One painting session on the picture, its painting saved, as the painted-picture popup has it.
struct Rig {
    QTemporaryDir dir;
    AppContext context{{.dataFolder = dir.path().toStdString(), .logToStderr = false}};
    PaintingScene scene = PaintingScene::Build({.defaultBrush = true});
    Ref<Texture2D> captured;

    Rig() {
        context.Loop().StepFrames(1);
        auto picture = std::make_shared<TextureConfigItem>();
        picture->textureName = "line_2048";
        picture->outlineSprite =
            Sprite::Create(Load("line_2048.png"), {0.f, 0.f, 2048.f, 2048.f}, {0.5f, 0.5f});
        picture->drawedTexture = Load("paint_2048.png");
        scene.levelManager->textureConfigItem = picture;
        scene.levelManager->LoadLevel();
        context.Loop().StepFrames(1);
        if (scene.levelManager->SaveTexture() != PaintingSaveError::None ||
            !(captured = CaptureManager::I().Capture())) {
            std::fprintf(stderr, "the bench painting could not be saved and captured\n");
            std::exit(2);
        }
    }
    static Rig& Get() {
        static Rig rig; // one session for the whole run
        return rig;
    }
};

void Capture(benchmark::State& state) {
    Rig& rig = Rig::Get();
    for (auto _ : state) {
        Ref<Texture2D> image = CaptureManager::I().Capture();
        benchmark::DoNotOptimize(image->Data());
        image->Destroy();
    }
    (void)rig;
}

void EncodeJpeg(benchmark::State& state) {
    const Texture2D& image = *Rig::Get().captured;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const QByteArray jpeg = image.EncodeToJPG(Quality);
        bytes = static_cast<std::size_t>(jpeg.size());
        benchmark::DoNotOptimize(jpeg.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

// The whole publish before the file is handed to the gallery: the capture composed row by row
// into the encoder (CaptureManager::CaptureJpeg, what the gallery button runs).
void Publish(benchmark::State& state) {
    Rig::Get();
    for (auto _ : state) {
        const QByteArray jpeg = CaptureManager::I().CaptureJpeg(Quality);
        benchmark::DoNotOptimize(jpeg.data());
    }
}

// The peer: TurboJPEG on the captured pixels as they lie (bottom-up rows), into a buffer it
// allocates, as an app using it would.
void TurboJpegCompress(benchmark::State& state) {
    const Texture2D& image = *Rig::Get().captured;
    const int format = image.BytesPerPixel() == 4 ? TJPF_RGBX : TJPF_RGB;
    tjhandle handle = tjInitCompress();
    std::size_t bytes = 0;
    for (auto _ : state) {
        unsigned char* out = nullptr;
        unsigned long size = 0;
        if (tjCompress2(handle, image.Data(), image.Width(), image.Stride(), image.Height(), format, &out,
                        &size, TJSAMP_420, Quality, TJFLAG_BOTTOMUP) != 0) {
            state.SkipWithError(tjGetErrorStr2(handle));
            break;
        }
        bytes = size;
        benchmark::DoNotOptimize(out);
        tjFree(out);
    }
    tjDestroy(handle);
    state.counters["bytes"] = static_cast<double>(bytes);
}

} // namespace

BENCHMARK(Capture)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EncodeJpeg)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Publish)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(TurboJpegCompress)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
