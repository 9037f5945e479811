#pragma once
// LineThickening: the open pixels left when every line pixel is grown into a disk of radius
// r, that is the open pixels farther than r (Euclidean) from every line pixel. Outside the
// raster counts as open, so the border does not thicken. The disk is cut into one
// horizontal span per row offset, and each span is a shift-and-or of the line's bit rows, so
// the cost is (2r + 1) word operations per 64 pixels whatever the picture. Scratch buffers
// are kept from one call to the next. Main thread only.

#include "painting/PixelBits.h"

#include <cstdint>
#include <vector>

namespace tintora {

class LineThickening {
public:
    // `core` = the pixels of `open` farther than `radius` from every pixel not in `open`.
    void Apply(const PixelBits& open, int radius, PixelBits& core);

private:
    // Line bits of every row grown `reach` columns both ways, into `out`.
    void Widen(const PixelBits& open, int reach, std::vector<std::uint64_t>& out) const;

    std::vector<std::vector<std::uint64_t>> widened; // per distinct span half-width
};

} // namespace tintora
