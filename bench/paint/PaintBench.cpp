// Painting engine benchmarks. Run:
//   build/<dir>/bin/paint_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
// Ratios are taken between medians of the same run: RegionStamp vs MemcpyLayer, Undo/Redo vs
// MemcpyLayer, StrokeDabs vs MyPaintStrokeDabs (MyPaintBench.cpp, when libmypaint is found).

#include "PaintBenchData.h"

#include "engine/core/AppContext.h"
#include "engine/core/GameObject.h"
#include "engine/paint/DabRasterizer.h"
#include "engine/paint/DecalCommand.h"
#include "engine/paint/PaintStateManager.h"
#include "engine/paint/PaintStep.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/PaintableTextureRenderer.h"

#include <benchmark/benchmark.h>

#include <algorithm>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>

using namespace tintora;
using paintbench::LayerSize;

namespace {

constexpr std::size_t LayerBytes = std::size_t{LayerSize} * LayerSize * 4;

Ref<PaintableTexture> MakeLayer(bool painted) {
    auto layer = GameObject::Create("layer")->AddComponent<PaintableTexture>(LayerSize, LayerSize);
    if (painted && !layer->LoadFromData(paintbench::ReadBenchFile("paint_2048.png"), true))
        std::abort();
    PaintStateManager::Current().ClearStates();
    return layer;
}

// A stamp over the whole layer, clipped by the outside region of line_2048.png.
PaintDab RegionStamp() {
    PaintDab d;
    d.centerX = d.centerY = LayerSize / 2.f;
    d.a = d.d = 1.f / LayerSize; // radius 2048: the layer's corners are well inside
    d.color = {200, 40, 60, 255};
    d.mask = {paintbench::OutsideRegionMask().data(), LayerSize, LayerSize, 1, 0};
    return d;
}

void MemcpyLayer(benchmark::State& state) {
    std::vector<std::uint8_t> from(LayerBytes, 1), to(LayerBytes, 2);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), LayerBytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * LayerBytes));
}
BENCHMARK(MemcpyLayer)->Unit(benchmark::kMillisecond);

// The bucket's stamp as the app paints it: one gesture, old tiles kept for undo.
void RegionStamp(benchmark::State& state) {
    const bool painted = state.range(0) != 0;
    auto layer = MakeLayer(painted);
    auto& history = PaintStateManager::Current();
    const PaintDab dab = RegionStamp();
    for (auto _ : state) {
        benchmark::DoNotOptimize(layer->ApplyDab(dab));
        state.PauseTiming();
        history.UndoAll();
        history.ClearStates();
        state.ResumeTiming();
    }
    state.SetLabel(painted ? "half-painted layer, with undo capture" : "blank layer, with undo capture");
    layer->gameObject().Destroy();
}
BENCHMARK(RegionStamp)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same stamp written in place on a surface with every tile allocated (no history).
void RegionStampInPlace(benchmark::State& state) {
    TiledSurface surface(LayerSize, LayerSize, {0, 0, 0, 0});
    DabRasterizer rasterizer;
    PaintDab fill;
    fill.centerX = fill.centerY = LayerSize / 2.f;
    fill.a = fill.d = 1.f / LayerSize;
    fill.color = {10, 10, 10, 255};
    rasterizer.Apply(surface, fill, nullptr);
    const PaintDab dab = RegionStamp();
    for (auto _ : state)
        benchmark::DoNotOptimize(rasterizer.Apply(surface, dab, nullptr));
}
BENCHMARK(RegionStampInPlace)->Unit(benchmark::kMillisecond);

// Stamps `command` along the rows of a long stroke, one gesture of a row's dabs per iteration,
// spacing half the radius; `turning` turns the decal by a degree every dab.
void StampRows(benchmark::State& state, DecalCommand command, bool turning) {
    auto layer = MakeLayer(false);
    auto& history = PaintStateManager::Current();
    const float spacing = command.radius / 2.f;
    const int perRow = static_cast<int>(1900.f / spacing);
    const auto centres = paintbench::StrokeCentres(command.radius, spacing, perRow * 200);
    std::size_t next = 0;
    std::int64_t dabs = 0;
    for (auto _ : state) {
        {
            const PaintStep gesture(history);
            for (int i = 0; i < perRow; ++i, next = (next + 1) % centres.size()) {
                command.position = {centres[next].first, centres[next].second, 0.f};
                if (turning)
                    command.angle = static_cast<float>(next % 360);
                layer->AddCommand(command);
            }
        }
        dabs += perRow;
        state.PauseTiming();
        history.ClearStates();
        state.ResumeTiming();
    }
    state.counters["dabs/s"] = benchmark::Counter(static_cast<double>(dabs), benchmark::Counter::kIsRate);
    layer->gameObject().Destroy();
}

// Dabs of a long stroke through the whole command path (command, add-command event, dab),
// matching libmypaint's default brush: hardness 0.8, opaque, two dabs per radius.
void StrokeDabs(benchmark::State& state) {
    DecalCommand command;
    command.radius = static_cast<float>(state.range(0));
    command.hardness = 0.8f;
    command.color = {0.2f, 0.4f, 0.8f, 1.f};
    StampRows(state, command, false);
}
BENCHMARK(StrokeDabs)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);

// The app's brushes stamp a shape texture: the same stroke with a 128 x 128 soft-edged
// splat as the shape, at a fixed angle and at an angle that turns with every dab.
void ShapeDabs(benchmark::State& state) {
    auto shape = Texture2D::Create(128, 128, TextureFormat::Alpha8);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            const float dx = (x - 63.5f) / 64.f, dy = (y - 63.5f) / 64.f;
            const float r = std::sqrt(dx * dx + dy * dy) * (1.f + 0.25f * std::sin(7.f * std::atan2(dy, dx)));
            shape->SetPixel32(x, y,
                              {0, 0, 0, static_cast<std::uint8_t>(std::clamp(1.f - r, 0.f, 1.f) * 255.f)});
        }
    DecalCommand command;
    command.radius = static_cast<float>(state.range(0));
    command.shape = shape;
    command.angle = 30.f;
    command.color = {0.2f, 0.4f, 0.8f, 1.f};
    const bool turning = state.range(1) != 0;
    state.SetLabel(turning ? "angle turning every dab" : "fixed angle");
    StampRows(state, command, turning);
}
BENCHMARK(ShapeDabs)->Args({16, 0})->Args({64, 0})->Args({64, 1})->Unit(benchmark::kMillisecond);

// Undo and redo of a gesture that changed every tile of a half-painted layer.
void UndoRedoFullLayer(benchmark::State& state, bool undo) {
    auto layer = MakeLayer(true);
    auto& history = PaintStateManager::Current();
    PaintDab all;
    all.centerX = all.centerY = LayerSize / 2.f;
    all.a = all.d = 1.f / LayerSize;
    all.color = {30, 200, 90, 255};
    all.opacity = 0.5f;
    layer->ApplyDab(all);
    if (!undo)
        history.UndoAll();
    for (auto _ : state) {
        if (undo)
            history.UndoAll();
        else
            history.RedoAll();
        state.PauseTiming();
        if (undo)
            history.RedoAll();
        else
            history.UndoAll();
        state.ResumeTiming();
    }
    state.counters["history MiB"] = static_cast<double>(history.UsedBytes()) / (1 << 20);
    layer->gameObject().Destroy();
}
void UndoFullLayer(benchmark::State& state) {
    UndoRedoFullLayer(state, true);
}
void RedoFullLayer(benchmark::State& state) {
    UndoRedoFullLayer(state, false);
}
BENCHMARK(UndoFullLayer)->Unit(benchmark::kMicrosecond);
BENCHMARK(RedoFullLayer)->Unit(benchmark::kMicrosecond);

// What the view pays after such an undo: converting the whole layer for display.
void RendererFullSync(benchmark::State& state) {
    auto layer = MakeLayer(true);
    for (auto _ : state) {
        state.PauseTiming();
        auto renderer = GameObject::Create("view")->AddComponent<PaintableTextureRenderer>();
        renderer->paintable = layer;
        state.ResumeTiming();
        benchmark::DoNotOptimize(renderer->Sync());
        state.PauseTiming();
        renderer->gameObject().Destroy();
        state.ResumeTiming();
    }
    layer->gameObject().Destroy();
}
BENCHMARK(RendererFullSync)->Unit(benchmark::kMillisecond);

// History bytes after 100 strokes, each a straight 512-pixel line at radius 32 in a random
// place and direction (fixed seed), on a blank and on the half-painted layer.
void History100Strokes(benchmark::State& state) {
    const bool painted = state.range(0) != 0;
    for (auto _ : state) {
        auto layer = MakeLayer(painted);
        auto& history = PaintStateManager::Current();
        std::mt19937 random(20251229);
        std::uniform_real_distribution<float> place(0.f, static_cast<float>(LayerSize)),
            turn(0.f, 6.2831853f);
        DecalCommand command;
        command.radius = 32.f;
        command.color = {0.9f, 0.5f, 0.1f, 1.f};
        const float spacing = 0.25f * command.radius;
        for (int s = 0; s < 100; ++s) {
            const float x0 = place(random), y0 = place(random), angle = turn(random);
            const PaintStep gesture(history);
            for (float t = 0.f; t <= 512.f; t += spacing) {
                command.position = {x0 + std::cos(angle) * t, y0 + std::sin(angle) * t, 0.f};
                layer->AddCommand(command);
            }
        }
        state.counters["history MiB"] = static_cast<double>(history.UsedBytes()) / (1 << 20);
        state.counters["steps"] = history.UndoCount();
        layer->gameObject().Destroy();
        history.ClearStates();
    }
    state.SetLabel(painted ? "half-painted layer" : "blank layer");
}
BENCHMARK(History100Strokes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    // libmypaint's surface parallelises with OpenMP; the comparison is one thread a side.
    setenv("OMP_NUM_THREADS", "1", 1);
    AppContext context;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
