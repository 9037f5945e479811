// Bucket taps through the real paint layer and masker, building the outline raster, and
// rendering a vector outline, on the 2048 bench pictures.

#include "BenchInputs.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Camera.h"
#include "engine/paint/DecalCommand.h"
#include "engine/paint/PaintEvents.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/PaintableTextureRenderer.h"
#include "engine/paint/StrokeOwner.h"
#include "painting/ColoringBook.h"
#include "painting/ColoringBookMasker.h"
#include "painting/ColoringBookOutline.h"
#include "painting/VectorOutlineCapture.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <cstring>
#include <vector>

using namespace tintora;

namespace {

// The colouring surface over one outline raster, with its paint layer and masker.
struct TapRig {
    Ref<ColoringBook> surface;
    Ref<ColoringBookMasker> masker;
    Ref<PaintableTexture> layer;
    Ref<PaintableTextureRenderer> renderer;
    Ref<Object> finger;

    // Wires the scene in dependency order: the surface gets its size, renderer and outline before
    // the masker is attached and pointed at the same renderer and layer.
    explicit TapRig(const Ref<Texture2D>& outline) {
        const int w = outline->Width(), h = outline->Height();
        auto surfaceObject = GameObject::Create("ColoringBook");
        surface = surfaceObject->AddComponent<ColoringBook>();
        surface->SetOutlineSize({w, h});
        auto picture = GameObject::Create("Picture", surfaceObject);
        layer = picture->AddComponent<PaintableTexture>(w, h);
        renderer = picture->AddComponent<PaintableTextureRenderer>();
        // The texture is a single pixel, but the sprite's rectangle is the full w x h with its
        // pivot in the middle. Tap relies on this when it measures positions from the picture's
        // centre, one unit to a pixel.
        renderer->sprite =
            Sprite::Create(Texture2D::Create(1, 1), {0, 0, float(w), float(h)}, {0.5f, 0.5f}, 1.f);
        surface->SetPaintableRenderer(renderer);
        surface->SetOutlineTexture(outline);
        masker = surfaceObject->AddComponent<ColoringBookMasker>();
        masker->SetSpriteToPaint(renderer);
        masker->SetTextureToMask(layer);
        // Prepares the masker for this outline during construction, which the benchmarks below do
        // outside their timed loops.
        masker->CheckMask();
        finger = Ref<Object>(std::make_shared<StrokeOwner>(0));
    }

    // A bucket: one stamp larger than the picture at pixel (x, y).
    void Tap(int x, int y) {
        // Names the same stroke owner as the painting object before each stamp, so repeated taps
        // come from one finger.
        PaintEvents::Current().lastPaintingObject = finger;
        DecalCommand c;
        // Moves the origin from the picture's corner to its centre: on a 2048 x 2048 layer, pixel
        // (0, 0) becomes (-1024, -1024).
        c.position = {x - layer->Width() / 2.f, y - layer->Height() / 2.f, 0.f};
        // For 2048 x 2048 this gives 8192, well beyond the diagonal of about 2896, so the stamp
        // reaches the whole picture from any pixel and its own edge never limits the fill.
        c.radius = 2.f * static_cast<float>(layer->Width() + layer->Height());
        c.color = Color{0.2f, 0.6f, 0.9f, 1.f};
        layer->AddCommand(c);
    }

    // Ages every mask out and forgets the paint and its history, outside the timing.
    void Reset(AppContext& ctx) {
        ctx.Loop().StepFrames(62);
        layer->Clear();
        layer->ClearStates();
    }
};

// Each iteration starts from a reset rig with the timer paused, so the figure covers a tap that
// finds no mask kept from the tap before.
void FirstTap(benchmark::State& state, const std::string& name) {
    AppContext& ctx = bench::Context();
    TapRig rig(bench::Load(name).raster);
    for (auto _ : state) {
        state.PauseTiming();
        rig.Reset(ctx);
        state.ResumeTiming();
        rig.Tap(0, 0);
    }
    // The loop ends on a tap, not a reset, so the layer still holds one tap's paint. Counting its
    // non-transparent pixels shows how much that tap filled.
    int painted = 0;
    for (int y = 0; y < rig.layer->Height(); ++y)
        for (int x = 0; x < rig.layer->Width(); ++x)
            painted += rig.layer->GetPixel32(x, y).a > 0;
    state.counters["painted_px"] = painted;
}

// The masker's own rebuild (CheckMask) for a new outline raster object: segments, region
// map, one feather pass. Two copies of the raster alternate so that each check sees a new one.
void MaskerRebuild(benchmark::State& state, const std::string& name) {
    const Ref<Texture2D>& raster = bench::Load(name).raster;
    TapRig rig(raster);
    // The copies hold identical pixels, so each rebuild does the same work and only the texture
    // object differs.
    Ref<Texture2D> copies[2] = {Texture2D::Create(raster->Width(), raster->Height(), TextureFormat::Alpha8),
                                Texture2D::Create(raster->Width(), raster->Height(), TextureFormat::Alpha8)};
    for (auto& c : copies)
        std::memcpy(c->Data(), raster->Data(), raster->ByteSize());
    int i = 0;
    for (auto _ : state) {
        // Picks copy 0, 1, 0, 1 and so on. The rig was built on the original raster, so even the
        // first check meets a new object.
        rig.surface->SetOutlineTexture(copies[i++ & 1]);
        rig.masker->CheckMask();
    }
    state.counters["regions"] = rig.masker->Regions().RegionCount();
}

// The first tap at the same pixel happens before the loop, so the timed taps find that region's
// mask already made. No frames are stepped in the loop, since that is how Reset ages masks out.
void SecondTap(benchmark::State& state, const std::string& name) {
    AppContext& ctx = bench::Context();
    TapRig rig(bench::Load(name).raster);
    rig.Reset(ctx);
    rig.Tap(0, 0);
    for (auto _ : state) {
        rig.Tap(0, 0);
        state.PauseTiming();
        // Drops the undo states after each tap so that they do not pile up over the run; the paint
        // itself stays.
        rig.layer->ClearStates();
        state.ResumeTiming();
    }
}

// The colouring surface's outline raster from one outline sprite of the picture's size.
void BuildOutline(benchmark::State& state, const std::string& name) {
    // One sprite serves as both the paint and the outline, and the scene is built before the loop,
    // so only BuildOutlineTexture and the read of its result are timed.
    const bench::Input& in = bench::Load(name);
    const int w = in.rgba->Width(), h = in.rgba->Height();
    auto sprite = Sprite::Create(in.rgba, {0, 0, float(w), float(h)}, {0.5f, 0.5f});
    auto surfaceObject = GameObject::Create("ColoringBook");
    auto surface = surfaceObject->AddComponent<ColoringBook>();
    auto paint = GameObject::Create("Paint", surfaceObject)->AddComponent<SpriteRenderer>();
    paint->sprite = sprite;
    auto outline = GameObject::Create("Outline", surfaceObject);
    outline->AddComponent<SpriteRenderer>()->sprite = sprite;
    outline->AddComponent<ColoringBookOutline>();
    surface->SetPaintableRenderer(paint);
    surface->SetOutlineSize({w, h});
    for (auto _ : state) {
        surface->BuildOutlineTexture();
        benchmark::DoNotOptimize(surface->OutlineTexture()->Data());
    }
    // The application context outlives this benchmark, so the surface is destroyed explicitly.
    surfaceObject->Destroy();
}

// A yardstick for the other figures: 16 MiB is 2048 x 2048 pixels at four bytes each. Both vectors
// are filled first, so their memory has been touched before timing starts.
void Memcpy16MiB(benchmark::State& state) {
    std::vector<char> from(16u << 20, 1), to(16u << 20, 0);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        // Makes the compiler treat the copied bytes as observed, so the memcpy cannot be dropped.
        benchmark::ClobberMemory();
    }
}

void RenderVector(benchmark::State& state) {
    const char* path = "/usr/share/openclipart/svg/animals/bugs/farfalla_butterfly_fra1.svg";
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Reports the benchmark as skipped and returns before the loop; the other benchmarks still
        // run.
        state.SkipWithError("openclipart-svg is not installed");
        return;
    }
    auto sprite = Sprite::CreateVector(file.readAll());
    auto renderer = GameObject::Create("SvgSprite")->AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->layer = 29;
    auto camera = GameObject::Create("SvgCamera")->AddComponent<Camera>();
    // Bit 29 matches the renderer's layer, so the camera draws that layer and leaves out objects
    // on others. Change the two numbers together.
    camera->cullingMask = 1 << 29;
    for (auto _ : state) {
        auto raster = VectorOutlineCapture::Render(*camera, *renderer);
        benchmark::DoNotOptimize(raster->Data());
        // Each render returns a raster that is released here, so its release is part of the
        // measured time.
        raster->Destroy();
    }
}

} // namespace

namespace bench {

// RegisterBenchmark keeps its own copy of `name`, so the benchmarks can run after this loop
// variable is gone.
void RegisterTapBenchmarks() {
    for (const std::string name : {"line_2048.png", "line_1024x768.png"}) {
        benchmark::RegisterBenchmark(("MaskerRebuild/" + name).c_str(), MaskerRebuild, name)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("FirstTap/" + name).c_str(), FirstTap, name)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("SecondTap/" + name).c_str(), SecondTap, name)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("BuildOutlineRaster/line_2048.png", BuildOutline,
                                 std::string("line_2048.png"))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Memcpy16MiB", Memcpy16MiB)->Unit(benchmark::kMillisecond);
    // A fixed five iterations replace the library's own choice of count.
    benchmark::RegisterBenchmark("RenderVectorOutline2048/farfalla_butterfly_fra1.svg", RenderVector)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
}

} // namespace bench
