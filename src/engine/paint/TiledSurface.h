#pragma once
// TiledSurface: the pixels of one paint layer, stored as square tiles of premultiplied
// RGBA8 (rows bottom-up: pixel (0, 0) is the bottom-left corner). A tile that holds nothing
// but the fill colour has no buffer at all, so a blank layer costs almost nothing and the
// undo history of a stroke on blank paint is nearly free. Undo exchanges tile buffers
// instead of copying bytes (SwapTile).
//
// The surface knows nothing of brushes: DabRasterizer writes dabs into it through
// BeginWrite. Plain buffers, main thread only.

#include "engine/core/Math.h"
#include "engine/gfx/Color.h"
#include "engine/paint/PaintTilePool.h"
#include "engine/paint/TileRecorder.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tintora {

class TiledSurface {
public:
    static constexpr int TileSize = PaintTilePool::TileSize;
    static constexpr int TileStride = PaintTilePool::TileStride;

    // A surface of `width` x `height` (each clamped to at least 1) filled with `fill`
    // (straight alpha).
    TiledSurface(int width, int height, Color32 fill);
    TiledSurface(const TiledSurface&) = delete;
    TiledSurface& operator=(const TiledSurface&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }
    int TilesX() const { return tilesX; }
    int TilesY() const { return tilesY; }
    int TileCount() const { return tilesX * tilesY; }
    RectInt Bounds() const { return {0, 0, width, height}; }
    // The part of tile `index` inside the surface.
    RectInt TileRect(int index) const;
    // The fill colour, premultiplied.
    Color32 FillPremultiplied() const { return fill; }

    // Pixels of tile `index` (TileStride bytes a row): the shared fill tile when the tile
    // holds only the fill colour. Pixels of edge tiles beyond the surface are unspecified.
    const std::uint8_t* TilePixels(int index) const;
    bool IsUniform(int index) const { return !tiles[static_cast<std::size_t>(index)]; }
    std::size_t AllocatedTileCount() const;

    struct TileWrite {
        std::uint8_t* dst;
        // Equal to dst when the tile is changed in place; otherwise the writer must write
        // every pixel of dst, taking unchanged ones from src.
        const std::uint8_t* src;
    };
    // Makes tile `index` writable. When `recorder` wants the tile, the old buffer goes to it
    // and a fresh one is returned.
    TileWrite BeginWrite(int index, TileRecorder* recorder);
    // Exchanges tile `index` with `other` (an empty tile means the fill colour).
    void SwapTile(int index, PaintTile& other);

    // Every tile back to the fill colour.
    void Clear();
    // Changes the fill colour (straight alpha) and clears.
    void ClearTo(Color32 fill);

    Color32 GetPixelPremultiplied(int x, int y) const;
    // Straight alpha; (0, 0, 0, 0) outside.
    Color32 GetPixel(int x, int y) const;
    // Copies `rect` (clamped to the surface by the caller) as premultiplied RGBA rows.
    void ReadPremultiplied(RectInt rect, std::uint8_t* dst, int dstStride) const;
    // Replaces the whole surface with premultiplied rows (bottom-up, `srcStride` bytes a
    // row); tiles that come out uniform in the fill colour release their buffers.
    void WritePremultiplied(const std::uint8_t* src, int srcStride);

    PaintTilePool& Pool() { return *pool; }

private:
    bool TileIsFill(const std::uint8_t* pixels, RectInt rect) const;

    int width;
    int height;
    int tilesX;
    int tilesY;
    Color32 fill;
    std::shared_ptr<PaintTilePool> pool;
    std::vector<PaintTile> tiles;
    PaintTile fillTile;
};

} // namespace tintora
