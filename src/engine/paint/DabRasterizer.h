#pragma once
// DabRasterizer: writes one dab into a tiled surface — the hot loop of painting. For each
// tile the dab reaches it works out, row by row, the span the shape covers, the coverage of
// every pixel in it (shape x opacity x mask), and blends the colour in. Tiles the dab does
// not change (outside the shape, or where the mask is zero) are not touched, so neither the
// surface nor the undo history pays for them.
//
// A masked smudge drags only paint from inside its mask: a pixel whose source lies outside
// (on a line, in the next region) keeps its paint, so a region painted to the edge keeps
// every pixel's alpha.
//
// Keeps scratch buffers between dabs (the smudge's source), so one rasterizer per layer;
// not shared between threads. Main thread only.

#include "engine/paint/PaintDab.h"
#include "engine/paint/StrokeBuildUp.h"
#include "engine/paint/TiledSurface.h"

#include <cstdint>
#include <vector>

namespace tintora {

class DabRasterizer {
public:
    // Applies `dab` to `surface`, offering changed tiles to `recorder` (may be null).
    // Returns the rectangle of pixels that may have changed; empty when nothing did.
    RectInt Apply(TiledSurface& surface, const PaintDab& dab, TileRecorder* recorder);

    // Lets the wet layer of the last precise-build-up stroke go.
    void EndStroke() { buildUp.Forget(); }

private:
    void GatherSmudgeSource(const TiledSurface& surface, const PaintDab& dab, RectInt box);

    std::vector<int> rowSpans;
    std::vector<std::uint8_t> smudgeSource;
    // The mask under each source pixel of a masked smudge (same layout, one byte a pixel).
    std::vector<std::uint8_t> smudgeSourceMask;
    RectInt smudgeBox;
    StrokeBuildUp buildUp;
};

} // namespace tintora
