// Brush benchmarks. Figures for the record:
//   build/<dir>/bin/brushes_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
//
// Every tool but the bucket draws one scripted stroke of 500 input events, 4 pixels apart,
// along a curve inside the outside region of bench/data/line_2048.png, at its authored
// radius (zoom 1: pen scale 1, one screen pixel per picture pixel), masking on. Each input
// event is one frame of the frame loop, so the time includes everything a frame does while a
// finger paints (the stroke, the brush manager, the masker), but not drawing the frame.
// FastStroke is the same path as a quick stroke, every sixth event (24 pixels apart), so
// that each event's segment is drawn along the stroke's smoothing curve (events a few
// pixels apart are drawn straight). The table printed at the end gives each tool's time per
// event as a ratio to the median of Memcpy16MiB from the same run. The bucket is timed per tap: the first tap
// in a region (its mask made) and a second one (mask reused).

#include "engine/core/AppContext.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/gfx/Camera.h"
#include "engine/paint/PaintStateManager.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/platform/AudioSourceFactory.h"
#include "engine/platform/InMemoryAudioSource.h"
#include "painting/BrushConfigs.h"
#include "painting/BrushManager.h"
#include "painting/ColoringBookMasker.h"
#include "painting/LevelManager.h"
#include "painting/PaintingScene.h"

#include <benchmark/benchmark.h>

#include <QFile>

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

constexpr int Events = 500;
constexpr float EventSpacing = 4.f;
// A quick stroke takes every FastEvery-th event of the slow one.
constexpr int FastEvery = 6;
constexpr std::size_t MemcpyBytes = 16u << 20;
constexpr float UnitsPerPixel = 0.01f;

Ref<Texture2D> LoadOutline(const std::string& name) {
    QFile file(QString::fromStdString(std::string(TINTORA_BENCH_DATA) + "/" + name));
    auto rgba = Texture2D::Create(1, 1);
    if (!file.open(QIODevice::ReadOnly) || !rgba->LoadImage(file.readAll())) {
        std::fprintf(stderr, "missing or unreadable bench input %s\n", name.c_str());
        std::exit(2);
    }
    auto raster = Texture2D::Create(rgba->Width(), rgba->Height(), TextureFormat::Alpha8);
    for (std::size_t k = 0; k < raster->ByteSize(); ++k)
        raster->Data()[k] = rgba->Data()[4 * k + 3];
    return raster;
}

// The app's painting scene at zoom 1 over the 2048 line art: the surface fits the picture
// into the whole screen, one screen pixel per picture pixel.
struct StrokeRig {
    PaintingScene scene;
    Ref<ColoringBookMasker> masker;
    Ref<PaintableTexture> layer;
    std::vector<Vec2> path;
    std::vector<Vec2> fastPath;
    int outside = 0;

    StrokeRig() {
        AudioSourceFactory::SetMaker([] { return std::make_shared<InMemoryAudioSource>(); });
        const Ref<Texture2D> outline = LoadOutline("line_2048.png");
        auto camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
        camera->SetViewSize(outline->Width(), outline->Height());
        camera->orthographicSize = outline->Height() * UnitsPerPixel * 0.5f;
        scene = PaintingScene::Build({.mainCamera = camera});
        scene.container->SetActive(true);
        scene.coloringBook->SetOutlineTexture(outline);
        masker = scene.masker;
        masker->SetEnabled(true);
        masker->CheckMask();
        layer = scene.paintableTexture;

        BrushManager& brushes = BrushManager::I();
        brushes.EnableBrush();
        brushes.SetColor({0.85f, 0.3f, 0.35f, 1.f});
        LevelManager::IsPlaying() = true;
        AppContext::Current().Loop().StepFrames(1);
        outside = masker->GetSegment(0, 0);
        path = CurveInsideOutside();
        for (Vec2& p : path)
            p = ToScreen(p);
        for (std::size_t i = 0; i < path.size(); i += FastEvery)
            fastPath.push_back(path[i]);
        if (fastPath.back() != path.back())
            fastPath.push_back(path.back());
    }

    Vec2 ToScreen(Vec2 pixel) const {
        return scene.mainCamera->WorldToScreenPoint(layer->WorldToPixel().Inverted().Map(pixel));
    }

    bool Outside(Vec2 p) const {
        return p.x >= 0.f && p.y >= 0.f && p.x < layer->Width() && p.y < layer->Height() &&
               masker->GetSegment(static_cast<int>(p.x), static_cast<int>(p.y)) == outside;
    }

    // A meandering curve, 4 pixels a step, that turns away from anything that is not the
    // outside region.
    std::vector<Vec2> CurveInsideOutside() const {
        std::vector<Vec2> points{{24.f, 24.f}};
        float heading = 0.6f;
        for (int i = 1; i < Events; ++i) {
            heading += 0.05f * std::sin(i / 40.f);
            Vec2 next;
            for (int turn = 0; turn < 64; ++turn) {
                next = points.back() + Vec2{std::cos(heading), std::sin(heading)} * EventSpacing;
                if (Outside(next))
                    break;
                heading += 0.35f;
            }
            points.push_back(next);
        }
        return points;
    }

    // Makes `type` current at zoom 1; a tool whose shape did not load would be measured as
    // another tool, so that ends the run.
    static void Use(BrushType type) {
        BrushManager& brushes = BrushManager::I();
        brushes.SetBrushActive(type);
        brushes.OnPenScale(1.f);
        const auto info = BrushManager::CurrentBrushInfo();
        if (!info || (info->brushConfig.tool.contains("shape") && !info->pen->shape)) {
            std::fprintf(stderr,
                         "brush %d is not configured or its shape is missing (build the generated assets)\n",
                         static_cast<int>(type));
            std::exit(2);
        }
    }

    static void Event(int finger, TouchPhase phase, Vec2 at) {
        AppContext::Current().GetInput().QueueTouch(finger, phase, at);
        AppContext::Current().Loop().StepFrames(1);
    }

    static void Stroke(const std::vector<Vec2>& events) {
        Event(0, TouchPhase::Began, events.front());
        for (std::size_t i = 1; i < events.size(); ++i)
            Event(0, TouchPhase::Moved, events[i]);
        Event(0, TouchPhase::Ended, events.back());
    }

    // Forgets the paint and its history; with `ageMasks` every region mask expires too.
    void Reset(bool ageMasks) {
        if (ageMasks)
            AppContext::Current().Loop().StepFrames(62);
        layer->Clear();
        layer->ClearStates();
    }
};

struct RigSlot {
    std::unique_ptr<StrokeRig> rig;
};

// Built on first use, once per run, in the run's app context.
StrokeRig& Rig() {
    auto& slot = AppContext::Current().Slot<RigSlot>();
    if (!slot.rig)
        slot.rig = std::make_unique<StrokeRig>();
    return *slot.rig;
}

void Memcpy16MiB(benchmark::State& state) {
    std::vector<std::uint8_t> from(MemcpyBytes, 1), to(MemcpyBytes, 2);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), MemcpyBytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * MemcpyBytes));
}

void Stroke(benchmark::State& state, BrushType type, bool fast) {
    StrokeRig& rig = Rig();
    rig.Use(type);
    const std::vector<Vec2>& events = fast ? rig.fastPath : rig.path;
    int inside = 0;
    for (const Vec2& p : events) {
        const Vec2 pixel = rig.layer->WorldToPixel().Map(rig.scene.mainCamera->ScreenToWorldPoint(p));
        inside += rig.Outside(pixel);
    }
    for (auto _ : state) {
        StrokeRig::Stroke(events);
        state.PauseTiming();
        rig.Reset(false);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(events.size()));
    state.counters["events"] = static_cast<double>(events.size());
    state.counters["radius_px"] = BrushManager::CurrentBrushInfo()->pen->radius / UnitsPerPixel;
    state.counters["events_outside"] = inside;
}

// Bucket taps at the picture's corner, in the outside region (2.4 million pixels).
void BucketTap(benchmark::State& state, bool first) {
    StrokeRig& rig = Rig();
    rig.Use(BrushType::Bucket);
    const Vec2 at = rig.ToScreen({8.f, 8.f});
    rig.Reset(true);
    if (!first) {
        StrokeRig::Event(0, TouchPhase::Began, at);
        StrokeRig::Event(0, TouchPhase::Ended, at);
    }
    for (auto _ : state) {
        StrokeRig::Event(0, TouchPhase::Began, at);
        StrokeRig::Event(0, TouchPhase::Ended, at);
        state.PauseTiming();
        rig.Reset(first);
        state.ResumeTiming();
    }
    StrokeRig::Event(0, TouchPhase::Began, at);
    StrokeRig::Event(0, TouchPhase::Ended, at);
    int painted = 0;
    for (int y = 0; y < rig.layer->Height(); ++y)
        for (int x = 0; x < rig.layer->Width(); ++x)
            painted += rig.layer->GetPixel32(x, y).a > 0;
    state.counters["painted_px"] = painted;
}

// Collects medians (or single runs) and prints every stroke's time per input event as a
// ratio to the memcpy at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median")
                continue;
            std::string name = r.run_name.function_name;
            if (!r.run_name.args.empty())
                name += "/" + r.run_name.args;
            seconds[name] = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
            if (const auto it = r.counters.find("events"); it != r.counters.end())
                events[name] = it->second.value;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto memcpy = seconds.find("Memcpy16MiB");
        if (memcpy == seconds.end())
            return;
        std::printf("\n%-22s %14s %10s\n", "stroke", "us per event", "x memcpy");
        for (const auto& [name, s] : seconds) {
            const auto n = events.find(name);
            if (n == events.end() || n->second <= 0.)
                continue;
            const double perEvent = s / n->second;
            std::printf("%-22s %14.1f %10.3f\n", name.c_str(), perEvent * 1e6, perEvent / memcpy->second);
        }
        std::printf("memcpy of 16 MiB: %.3f ms\n", memcpy->second * 1e3);
    }

private:
    std::map<std::string, double> seconds;
    std::map<std::string, double> events;
};

const char* const TypeNames[] = {"Eraser",     "Bucket",   "Brush",    "Big_Brush", "Pencil",
                                 "Watercolor", "Airbrush", "Spray",    "Pastel",    "Splatter",
                                 "Marker",     "Tech_Pen", "Ball_Pen", "Smudge"};

} // namespace

int main(int argc, char** argv) {
    AppContext context({.logToStderr = false});
    benchmark::RegisterBenchmark("Memcpy16MiB", Memcpy16MiB)->Unit(benchmark::kMillisecond);
    for (int t = 0; t < 14; ++t) {
        const auto type = static_cast<BrushType>(t);
        if (type == BrushType::Bucket)
            continue;
        for (const bool fast : {false, true})
            benchmark::RegisterBenchmark(
                (std::string(fast ? "FastStroke/" : "Stroke/") + TypeNames[t]).c_str(), Stroke, type, fast)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(4);
    }
    benchmark::RegisterBenchmark("BucketTap/first", BucketTap, true)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BucketTap/second", BucketTap, false)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
