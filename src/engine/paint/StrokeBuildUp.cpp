/*
 * Keeps per-tile stroke coverage and the pixels from before the stroke, dropping both when the
 * stroke id changes.
 */
#include "engine/paint/StrokeBuildUp.h"

namespace tintora {

void StrokeBuildUp::Continue(std::uint64_t strokeId) {
    if (strokeId == stroke)
        return;
    Forget();
    stroke = strokeId;
}

StrokeBuildUp::Tile& StrokeBuildUp::At(const TiledSurface& surface, int index) {
    auto [it, made] = tiles.try_emplace(index);
    Tile& tile = it->second;
    if (made) {
        constexpr int T = TiledSurface::TileSize;
        tile.coverage.assign(static_cast<std::size_t>(T) * T, 0);
        tile.base.assign(static_cast<std::size_t>(T) * TiledSurface::TileStride, 0);
        // Must run before the stroke first writes this tile, or base would already contain its
        // paint. Pixels beyond the layer's edge stay zero.
        surface.ReadPremultiplied(surface.TileRect(index), tile.base.data(), TiledSurface::TileStride);
    }
    return tile;
}

void StrokeBuildUp::Forget() {
    tiles.clear();
    stroke = 0;
}

} // namespace tintora
