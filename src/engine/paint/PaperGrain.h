#pragma once
// PaperGrain: the tooth of the paper, for dry media (pencil, pastel). A tileable field of
// paper heights fixed to the layer's pixels (so the grain stays put under the strokes and
// does not fill in however often a stroke passes) scales a dab's coverage down where the
// paper is low. `strength` 0 leaves coverage alone; 0.5 scales it by the height; above 0.5
// the lowest parts of the paper get no paint at all.
//
// The field is computed once per app context and per strength (in steps of 1/32); views
// into it stay valid for the context's life. Main thread only.

#include "engine/paint/PaintDab.h"

#include <cstdint>

namespace tintora {

struct PaperGrain {
    static constexpr int Size = 128;

    // A single-channel view of the coverage factors for `strength`; empty for 0 or less.
    static PixelView View(float strength);
    // Scales n coverage values of row y, starting at column x0, by the grain.
    static void Apply(std::uint8_t* coverage, int n, const PixelView& grain, int x0, int y);
};

} // namespace tintora
