// The painting screen's frames: while a stroke is drawn, while the view moves, as a move ends.
// Figures for the record:
//   build/<dir>/bin/game_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// The app's painting screen ("GameMenu", its panels and the painting stage) in an offscreen
// window of 540 x 960 and of 1080 x 1920 pixels, on bench/data/line_2048.png as a raster
// picture, zoomed in to half the reset view's height about the picture's centre and turned
// by 25 degrees, the Brush tool current and masking on. One frame is: one touch-move event
// of a long stroke queued, one step of the frame loop (input, stroke, masker, navigation,
// the screen's update), then Qt's own redraw of what the frame invalidated, into the offscreen
// window's backing store (the posted update request, delivered by processEvents): the
// painting view's changed rectangles and every panel over them. The zoom and turn are a
// move of the view: the frames until it has settled (redrawn whole, smoothly) are not timed.
// The stroke circles the picture's centre, 6 pixels a frame.
//
// ZoomFrame times frames that zoom the view a little each (no stroke), as a pinch does: the
// view redraws all of itself that the tool sheet leaves showing, from the picture's composite
// (paper, paint and outline in one image, unsmoothed), and Qt redraws every panel over it.
// The rig first rests as long as the view waits before drawing the composite whole
// (PaintingView::kIdleSeconds), as a user looks at a picture before the first pinch.
// SettleFrame times the frame that ends a move: once the view has stood still for
// PaintingView::kSettleSeconds it is redrawn smoothly, layer by layer. CompositeBuild times
// drawing the composite whole into new images (what a still frame does once after a picture
// opens or the screen comes back).
//
// Every frame's time is kept; the table printed at the end gives the median and the 99th
// percentile over all repetitions, each as a ratio to the median of Memcpy16MiB measured in
// the same run.

#include "catalogue/TextureConfigItem.h"
#include "engine/core/AppContext.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/platform/AudioSourceFactory.h"
#include "engine/platform/InMemoryAudioSource.h"
#include "engine/ui/OffscreenApplication.h"
#include "engine/ui/UICanvas.h"
#include "framework/BaseMenu.h"
#include "framework/UIManager.h"
#include "framework/UITemplates.h"
#include "painting/BrushManager.h"
#include "painting/LevelManager.h"
#include "save/GameData.h"
#include "screens/game/GameMenu.h"
#include "screens/game/GameScreens.h"
#include "screens/game/PaintingStage.h"
#include "screens/game/PaintingView.h"
#include "screens/game/PictureComposite.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace tintora;

namespace {

constexpr std::size_t MemcpyBytes = 16u << 20;
constexpr float StrokeRadius = 90.f;
constexpr float StepPixels = 6.f;
constexpr float RotationDegrees = 25.f;

using Clock = std::chrono::steady_clock;
std::map<std::string, std::vector<double>>& Samples() {
    static std::map<std::string, std::vector<double>> samples; // the one run of this program
    return samples;
}

class StandIn : public BaseMenu {};

// Frames of the loop's 60 a second that last at least `seconds`.
int FramesOf(double seconds) {
    return static_cast<int>(std::ceil(seconds * 60.0)) + 1;
}

std::shared_ptr<TextureConfigItem> LinePicture() {
    QFile file(QString::fromStdString(std::string(TINTORA_BENCH_DATA) + "/line_2048.png"));
    auto texture = Texture2D::Create(1, 1);
    if (!file.open(QIODevice::ReadOnly) || !texture->LoadImage(file.readAll())) {
        std::fprintf(stderr, "missing or unreadable bench input line_2048.png\n");
        std::exit(2);
    }
    auto picture = std::make_shared<TextureConfigItem>();
    picture->textureName = "line_2048";
    picture->outlineSprite = Sprite::Create(texture, {0.f, 0.f, 2048.f, 2048.f}, {0.5f, 0.5f});
    return picture;
}

// One app context with the painting screen open in a window of the given size.
struct ScreenRig {
    AppContext context{AppContextOptions{.logToStderr = false}};
    UICanvas canvas;
    Vec2 centre;
    float angle = 0.f;

    explicit ScreenRig(int width, int height) {
        AudioSourceFactory::SetMaker([] { return std::make_shared<InMemoryAudioSource>(); });
        GameData::I().SetData("");
        GameData::I().SetNeedShowTutorial(false);
        canvas.resize(width, height);
        canvas.show();
        QCoreApplication::processEvents(); // the window is exposed: redraws are drawn
        UIManager::UseCanvas(canvas);
        GameScreens::Register();
        UITemplates::Register<StandIn>("HomeMenu");
        UIManager::Init("UI/", "HomeMenu");
        LevelManager& level = LevelManager::I();
        level.textureConfigItem = LinePicture();
        level.LoadLevel();
        UIManager::Show(GameMenu::Name);
        Step(3);
        PaintingStage& stage = PaintingStage::Ensure();
        const Rect shape = stage.Shape().GetRect();
        centre = {shape.x + shape.width * 0.5f, shape.y + shape.height * 0.5f};
        stage.navigation->Zoom(stage.scene.mainCamera->orthographicSize * 0.5f, &centre);
        stage.scene.paintableSprite->transform().localRotationZ = RotationDegrees;
        BrushManager::I().SetBrushActive(BrushType::Brush);
        // The zoom and turn are a move of the view: let it settle before the stroke begins.
        Step(FramesOf(PaintingView::kSettleSeconds));
        Touch(TouchPhase::Began);
    }
    ~ScreenRig() { Touch(TouchPhase::Ended); }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            context.Loop().StepFrames(1);
            QCoreApplication::processEvents();
        }
    }
    void Touch(TouchPhase phase) {
        const float r = StrokeRadius * static_cast<float>(canvas.width()) / 540.f;
        context.GetInput().QueueTouch(0, phase, centre + Vec2{std::cos(angle), std::sin(angle)} * r);
        angle += StepPixels / r;
    }
    void Frame() {
        Touch(TouchPhase::Moved);
        Step(1);
    }
    // Rests as long as the painting view waits before drawing its composite whole.
    void Rest() { Step(FramesOf(PaintingView::kIdleSeconds)); }
    // A small zoom step about the picture's centre, in and out by turns; no frame.
    void Zoom() {
        PaintingStage::Ensure().navigation->Zoom(zoomStep, &centre);
        zoomStep = -zoomStep;
    }

private:
    float zoomStep = 0.01f;
};

// The samples of a benchmark run at the window size of its arguments.
std::vector<double>& SamplesAtSize(const std::string& name, const benchmark::State& state) {
    return Samples()[name + "/" + std::to_string(state.range(0)) + "x" + std::to_string(state.range(1))];
}

void Memcpy16MiB(benchmark::State& state) {
    std::vector<std::uint8_t> from(MemcpyBytes, 1), to(MemcpyBytes, 2);
    auto& samples = Samples()["Memcpy16MiB"];
    for (auto _ : state) {
        const auto start = Clock::now();
        std::memcpy(to.data(), from.data(), MemcpyBytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
        samples.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * MemcpyBytes));
}

void StrokeFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    ScreenRig rig(width, height);
    const int fullBefore = GameMenu::I()->sceneView->FullRedraws();
    auto& samples = SamplesAtSize("StrokeFrame", state);
    for (auto _ : state) {
        const auto start = Clock::now();
        rig.Frame();
        samples.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["full_redraws"] = GameMenu::I()->sceneView->FullRedraws() - fullBefore;
    state.counters["paint_redraws"] = GameMenu::I()->sceneView->PaintRedraws();
}

// A frame in which the view moves (a zoom step, no stroke).
void ZoomFrame(benchmark::State& state) {
    ScreenRig rig(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    rig.Rest();
    const PaintingView& view = *GameMenu::I()->sceneView;
    const int movingBefore = view.MovingRedraws();
    auto& samples = SamplesAtSize("ZoomFrame", state);
    for (auto _ : state) {
        const auto start = Clock::now();
        rig.Zoom();
        rig.Step(1);
        samples.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    state.counters["moving_redraws"] = view.MovingRedraws() - movingBefore;
    state.counters["composite_rebuilds"] = view.Composite().FullRebuilds();
}

// The frame that ends a move: the whole view smoothly redrawn, layer by layer.
void SettleFrame(benchmark::State& state) {
    ScreenRig rig(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    rig.Rest();
    const PaintingView& view = *GameMenu::I()->sceneView;
    auto& samples = SamplesAtSize("SettleFrame", state);
    for (auto _ : state) {
        state.PauseTiming();
        rig.Zoom();
        rig.Step(1);
        const int full = view.FullRedraws();
        while (view.Moving() && view.FullRedraws() == full) {
            const auto start = Clock::now();
            rig.Step(1);
            if (!view.Moving())
                samples.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        }
        state.ResumeTiming();
    }
}

// Drawing the composite whole, into new images.
void CompositeBuild(benchmark::State& state) {
    ScreenRig rig(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    PaintingStage& stage = PaintingStage::Ensure();
    auto& samples = Samples()["CompositeBuild"];
    for (auto _ : state) {
        PictureComposite composite;
        const auto start = Clock::now();
        const bool built = composite.Update(rig.context.GetScene(), *stage.scene.mainCamera);
        samples.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        if (!built)
            state.SkipWithError("the painting scene has no composite");
    }
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    const auto k = static_cast<std::size_t>(std::ceil(p * static_cast<double>(v.size()))) - 1;
    return v[std::min(k, v.size() - 1)];
}

void PrintRatios() {
    const auto memcpy = Samples().find("Memcpy16MiB");
    if (memcpy == Samples().end())
        return;
    const double base = Percentile(memcpy->second, 0.5);
    std::printf("\n%-24s %8s %10s %10s %10s %10s\n", "frame", "frames", "median ms", "p99 ms", "median x",
                "p99 x");
    for (const auto& [name, v] : Samples()) {
        if (name == "Memcpy16MiB")
            continue;
        const double median = Percentile(v, 0.5);
        const double p99 = Percentile(v, 0.99);
        std::printf("%-24s %8zu %10.2f %10.2f %10.2f %10.2f\n", name.c_str(), v.size(), median * 1e3,
                    p99 * 1e3, median / base, p99 / base);
    }
    std::printf("memcpy of 16 MiB (median of %zu): %.3f ms\n", memcpy->second.size(), base * 1e3);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    OffscreenApplication::Ensure();
    benchmark::RegisterBenchmark("Memcpy16MiB", Memcpy16MiB)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StrokeFrame", StrokeFrame)
        ->Args({540, 960})
        ->Args({1080, 1920})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(400);
    benchmark::RegisterBenchmark("ZoomFrame", ZoomFrame)
        ->Args({540, 960})
        ->Args({1080, 1920})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(60);
    benchmark::RegisterBenchmark("SettleFrame", SettleFrame)
        ->Args({540, 960})
        ->Args({1080, 1920})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
    benchmark::RegisterBenchmark("CompositeBuild", CompositeBuild)
        ->Args({1080, 1920})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    PrintRatios();
    benchmark::Shutdown();
    return 0;
}
