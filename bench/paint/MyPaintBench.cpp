// The peer of StrokeDabs: libmypaint's default brush at the same radius on its fixed-size
// tiled surface, one thread (OMP_NUM_THREADS=1, set in main). Dabs are counted by wrapping
// the surface's draw_dab; the whole row is one atomic batch, libmypaint's best case.

#include "PaintBenchData.h"

#include <benchmark/benchmark.h>

extern "C" {
#include <mypaint-brush.h>
#include <mypaint-fixed-tiled-surface.h>
}

#include <cmath>

namespace {

using paintbench::LayerSize;

// Stands in for the tiled surface when the brush draws: calls arrive on base, and the functions
// below pass them on to inner, which holds the pixels.
struct CountingSurface {
    MyPaintSurface base; // first member: libmypaint calls back with &base
    MyPaintSurface* inner;
    long dabs;
};

// Valid only for a pointer to the base of a CountingSurface; inner itself must not be passed here.
CountingSurface* Self(MyPaintSurface* s) {
    return reinterpret_cast<CountingSurface*>(s);
}

// The count goes up before the call and whatever inner returns, so a dab that changes no pixel
// still counts.
int DrawDab(MyPaintSurface* s, float x, float y, float radius, float r, float g, float b, float opaque,
            float hardness, float eraser, float aspect, float angle, float lockAlpha, float colorize) {
    CountingSurface* c = Self(s);
    ++c->dabs;
    return mypaint_surface_draw_dab(c->inner, x, y, radius, r, g, b, opaque, hardness, eraser, aspect, angle,
                                    lockAlpha, colorize);
}
void GetColor(MyPaintSurface* s, float x, float y, float radius, float* r, float* g, float* b, float* a) {
    mypaint_surface_get_color(Self(s)->inner, x, y, radius, r, g, b, a);
}
void BeginAtomic(MyPaintSurface* s) {
    mypaint_surface_begin_atomic(Self(s)->inner);
}
void EndAtomic(MyPaintSurface* s, MyPaintRectangle* roi) {
    mypaint_surface_end_atomic(Self(s)->inner, roi);
}

void MyPaintStrokeDabs(benchmark::State& state) {
    const float radius = static_cast<float>(state.range(0));
    MyPaintFixedTiledSurface* fixed = mypaint_fixed_tiled_surface_new(LayerSize, LayerSize);
    CountingSurface surface{};
    surface.inner = mypaint_fixed_tiled_surface_interface(fixed);
    // Copies inner's function table first, so the assignments that follow must come after it.
    // Inner's own functions expect its full tiled struct behind the pointer, which &surface.base
    // does not have.
    surface.base = *surface.inner;
    surface.base.draw_dab = DrawDab;
    surface.base.get_color = GetColor;
    surface.base.begin_atomic = BeginAtomic;
    surface.base.end_atomic = EndAtomic;
    // The wrapper lives on the stack and owns nothing to free; the tiled surface is released
    // through inner at the end.
    surface.base.destroy = nullptr;

    MyPaintBrush* brush = mypaint_brush_new();
    mypaint_brush_from_defaults(brush);
    // The setting takes the natural logarithm of the radius in pixels: 16 becomes about 2.77.
    mypaint_brush_set_base_value(brush, MYPAINT_BRUSH_SETTING_RADIUS_LOGARITHMIC, std::log(radius));
    mypaint_brush_set_base_value(brush, MYPAINT_BRUSH_SETTING_COLOR_H, 0.6f);
    mypaint_brush_set_base_value(brush, MYPAINT_BRUSH_SETTING_COLOR_S, 0.7f);
    mypaint_brush_set_base_value(brush, MYPAINT_BRUSH_SETTING_COLOR_V, 0.8f);

    // The same rows as StrokeDabs, fed as one motion event per dab spacing.
    const float spacing = radius / 2.f;
    // Radius 16 gives spacing 8 and 237 events a row; radius 64 gives spacing 32 and 59.
    const int perRow = static_cast<int>(1900.f / spacing);
    const auto centres = paintbench::StrokeCentres(radius, spacing, perRow * 200);
    std::size_t next = 0;
    for (auto _ : state) {
        // Without the reset the brush would carry its state over and draw on from the end of the
        // previous row.
        mypaint_brush_reset(brush);
        mypaint_brush_new_stroke(brush);
        mypaint_surface_begin_atomic(&surface.base);
        // next runs on across iterations, so successive rows use successive centres and wrap at
        // the end of the list.
        for (int i = 0; i < perRow; ++i, next = (next + 1) % centres.size())
            mypaint_brush_stroke_to(brush, &surface.base, centres[next].first, centres[next].second, 1.f, 0.f,
                                    0.f, 0.01);
        MyPaintRectangle roi;
        // libmypaint queues dabs per tile and renders them when the batch ends, so this call
        // belongs inside the timed loop.
        mypaint_surface_end_atomic(&surface.base, &roi);
    }
    state.counters["dabs/s"] =
        benchmark::Counter(static_cast<double>(surface.dabs), benchmark::Counter::kIsRate);
    // Measured, not taken from perRow, as the brush itself decides how many dabs each motion event
    // yields.
    state.counters["dabs/row"] = static_cast<double>(surface.dabs) / static_cast<double>(state.iterations());
    mypaint_brush_unref(brush);
    mypaint_surface_unref(surface.inner);
}
BENCHMARK(MyPaintStrokeDabs)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);

} // namespace
