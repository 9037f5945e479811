#pragma once
// StrokeBuildUp: the wet layer of one stroke of a low-opacity brush. Hundreds of faint
// stamps rounded one by one to 8 bits drift off the brush's hue (each channel rounds its
// own way); instead, for every pixel a stroke touches, the layer's pixel from before the
// stroke and the stroke's own coverage in 16 bits are kept, and the pixel is written as the
// one blend of the two, rounded once, so it always lies between what was there and the
// brush colour.
//
// One stroke at a time (a new stroke id starts afresh); tiles are kept from a stroke's
// first touch until Forget. Main thread only.

#include "engine/paint/TiledSurface.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace tintora {

class StrokeBuildUp {
public:
    struct Tile {
        // Coverage of the stroke so far, 0..65535, one per pixel, rows of TileSize.
        std::vector<std::uint16_t> coverage;
        // The premultiplied pixels before the stroke, rows of TileStride bytes.
        std::vector<std::uint8_t> base;
    };

    // Continues stroke `strokeId`, or forgets the previous one and starts it.
    void Continue(std::uint64_t strokeId);
    // The wet state of tile `index` of `surface`, its base read from the surface on first use.
    Tile& At(const TiledSurface& surface, int index);
    void Forget();

private:
    std::uint64_t stroke = 0;
    std::unordered_map<int, Tile> tiles;
};

} // namespace tintora
