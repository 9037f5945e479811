// The progress count of a saved painting (RegionCoverage over the region map, on a worker at
// each save) on the 2048 picture and its painting, and what a save pays on the main thread
// for it: ProgressCounter::Start copying the map and the painting for the worker.

#include "BenchInputs.h"
#include "painting/GapSettings.h"
#include "painting/ProgressCounter.h"
#include "painting/RegionCoverage.h"
#include "painting/RegionMap.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tintora;

namespace {

// The map the painting screen builds for the picture (gaps closed at the default width).
const RegionMap& MapOf(const bench::Input& o) {
    static RegionMap map;
    if (map.IsEmpty())
        map.Build(*o.raster, 0.75f, 1, GapSettings::DefaultFor(o.raster->Width(), o.raster->Height()));
    return map;
}

void ProgressCount(benchmark::State& state) {
    const bench::Input& outline = bench::Load("line_2048.png");
    const bench::Input& painting = bench::Load("paint_2048.png");
    const RegionMap& map = MapOf(outline);
    PictureProgress p;
    for (auto _ : state) {
        p = RegionCoverage::Count(map.Ids(), map.Width(), map.Height(), painting.rgba->Data(),
                                  painting.rgba->Width(), painting.rgba->Height());
        benchmark::DoNotOptimize(p);
    }
    state.counters["regions"] = p.regions;
    state.counters["painted"] = p.painted;
}

// Start's copies, the count itself left to a worker run outside the timing: with
// `reuse` the worker gives its buffers back for the next save (every save after the first),
// without it each save copies into new buffers (the run's first save).
void ProgressStartOnMainThread(benchmark::State& state, bool reuse) {
    const bench::Input& outline = bench::Load("line_2048.png");
    const bench::Input& painting = bench::Load("paint_2048.png");
    const RegionMap& map = MapOf(outline);
    QTemporaryDir data;
    AppContext ctx({.dataFolder = data.path().toStdString(), .logToStderr = false});
    std::vector<std::function<void()>> held;
    ProgressCounter::SetRunner([&held](std::function<void()> work) { held.push_back(std::move(work)); });
    for (auto _ : state) {
        benchmark::DoNotOptimize(ProgressCounter::Start("bench_picture", map, *painting.rgba));
        state.PauseTiming();
        if (reuse)
            for (auto& work : held)
                work();
        held.clear();
        state.ResumeTiming();
    }
}

} // namespace

void bench::RegisterProgressBenchmarks() {
    benchmark::RegisterBenchmark("ProgressCount/line_2048+paint_2048", ProgressCount)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ProgressStartOnMainThread/2048/reused", ProgressStartOnMainThread, true)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ProgressStartOnMainThread/2048/first", ProgressStartOnMainThread, false)
        ->Unit(benchmark::kMillisecond);
}
