/*
 * Stores a layer as a grid of premultiplied tiles in which an empty slot stands for a tile of
 * plain fill colour. Reads go through TilePixels, which substitutes one shared fill tile for empty
 * slots, so untouched areas cost no buffers. BeginWrite gives a slot its own buffer when needed
 * and hands the old one to the undo recorder, while SwapTile exchanges a slot with a kept tile.
 * Clearing and whole-surface writes bypass the recorder.
 */
#include "engine/paint/TiledSurface.h"

#include "engine/paint/PixelMath.h"

#include <algorithm>
#include <cstring>

namespace tintora {

namespace {
void FillTile(std::uint8_t* pixels, Color32 c) {
    std::uint32_t word;
    const std::uint8_t bytes[4] = {c.r, c.g, c.b, c.a};
    std::memcpy(&word, bytes, 4);
    auto* p = reinterpret_cast<std::uint32_t*>(pixels);
    std::fill(p, p + TiledSurface::TileSize * TiledSurface::TileSize, word);
}
} // namespace

// Sizes below 1 become 1, and tile counts round up, so a layer one pixel wider than a tile gets
// two columns.
TiledSurface::TiledSurface(int w, int h, Color32 straightFill)
    : width(std::max(w, 1)), height(std::max(h, 1)), tilesX((width + TileSize - 1) / TileSize),
      tilesY((height + TileSize - 1) / TileSize), fill(pixel::Premultiply(straightFill)) {
    // One layer's worth of spare tiles: enough for undo, redo and a full-layer stroke to
    // recycle each other's buffers without growing the process.
    pool = PaintTilePool::Create(static_cast<std::size_t>(TileCount()) * PaintTilePool::TileBytes);
    tiles.resize(static_cast<std::size_t>(TileCount()));
    fillTile = pool->Acquire();
    FillTile(fillTile.get(), fill);
}

// Tiles on the right and top edges are trimmed to the layer, though their buffers keep the full
// tile size.
RectInt TiledSurface::TileRect(int index) const {
    const int tx = index % tilesX, ty = index / tilesX;
    return RectInt{tx * TileSize, ty * TileSize, TileSize, TileSize}.Intersected(Bounds());
}

const std::uint8_t* TiledSurface::TilePixels(int index) const {
    const auto& t = tiles[static_cast<std::size_t>(index)];
    return t ? t.get() : fillTile.get();
}

std::size_t TiledSurface::AllocatedTileCount() const {
    return static_cast<std::size_t>(
        std::count_if(tiles.begin(), tiles.end(), [](const PaintTile& t) { return !!t; }));
}

// Returns where to write and where to read the old pixels. Nothing is copied between the two, so
// when they differ the caller must also write the pixels it leaves unchanged. When the tile is
// already private to this transaction both pointers are the same, and each pixel has to be read
// before it is overwritten.
TiledSurface::TileWrite TiledSurface::BeginWrite(int index, TileRecorder* recorder) {
    PaintTile& slot = tiles[static_cast<std::size_t>(index)];
    if (recorder && recorder->WantsTile(index)) {
        // The move leaves the slot empty, and an empty handle passed to Keep records that the tile
        // was plain fill.
        PaintTile before = std::move(slot);
        slot = pool->Acquire();
        const std::uint8_t* src = before ? before.get() : fillTile.get();
        // The kept buffer does not move when the recorder stores the handle.
        recorder->Keep(index, std::move(before));
        return {slot.get(), src};
    }
    if (!slot) {
        slot = pool->Acquire();
        return {slot.get(), fillTile.get()};
    }
    return {slot.get(), slot.get()};
}

// Swapping in an empty handle returns the tile to the fill colour; a second swap with the same
// handle undoes the first.
void TiledSurface::SwapTile(int index, PaintTile& other) {
    std::swap(tiles[static_cast<std::size_t>(index)], other);
}

void TiledSurface::Clear() {
    for (auto& t : tiles)
        t.reset();
}

void TiledSurface::ClearTo(Color32 straightFill) {
    fill = pixel::Premultiply(straightFill);
    // Repainting the shared tile in place recolours every empty slot at once, and Clear then
    // empties the others.
    FillTile(fillTile.get(), fill);
    Clear();
}

Color32 TiledSurface::GetPixelPremultiplied(int x, int y) const {
    // Has to come before the divisions: -1 / TileSize is 0, which would pick a tile inside the
    // layer.
    if (x < 0 || y < 0 || x >= width || y >= height)
        return {0, 0, 0, 0};
    const std::uint8_t* p =
        TilePixels((y / TileSize) * tilesX + x / TileSize) + (y % TileSize) * TileStride + (x % TileSize) * 4;
    return {p[0], p[1], p[2], p[3]};
}

Color32 TiledSurface::GetPixel(int x, int y) const {
    return pixel::Unpremultiply(GetPixelPremultiplied(x, y));
}

void TiledSurface::ReadPremultiplied(RectInt rect, std::uint8_t* dst, int dstStride) const {
    // dst is addressed from the corner of the clipped rectangle: if x = -5 is asked for, the first
    // pixel written is that of column 0.
    rect = rect.Intersected(Bounds());
    for (int ty = rect.y / TileSize; ty * TileSize < rect.yMax(); ++ty) {
        for (int tx = rect.x / TileSize; tx * TileSize < rect.xMax(); ++tx) {
            const RectInt part = RectInt{tx * TileSize, ty * TileSize, TileSize, TileSize}.Intersected(rect);
            const std::uint8_t* src = TilePixels(ty * tilesX + tx);
            for (int y = part.y; y < part.yMax(); ++y) {
                std::memcpy(dst + static_cast<std::size_t>(y - rect.y) * dstStride +
                                static_cast<std::size_t>(part.x - rect.x) * 4,
                            src + (y - ty * TileSize) * TileStride + (part.x - tx * TileSize) * 4,
                            static_cast<std::size_t>(part.width) * 4);
            }
        }
    }
}

bool TiledSurface::TileIsFill(const std::uint8_t* pixels, RectInt rect) const {
    const int x0 = rect.x % TileSize, y0 = rect.y % TileSize;
    // Every row of the fill tile is alike, so its first row serves for all comparisons, whatever
    // x0 is.
    const std::uint8_t* row0 = fillTile.get();
    for (int y = 0; y < rect.height; ++y) {
        if (std::memcmp(pixels + (y0 + y) * TileStride + x0 * 4, row0,
                        static_cast<std::size_t>(rect.width) * 4) != 0)
            return false;
    }
    return true;
}

void TiledSurface::WritePremultiplied(const std::uint8_t* src, int srcStride) {
    for (int index = 0; index < TileCount(); ++index) {
        const RectInt r = TileRect(index);
        PaintTile& slot = tiles[static_cast<std::size_t>(index)];
        if (!slot)
            slot = pool->Acquire();
        std::uint8_t* dst = slot.get();
        for (int y = 0; y < r.height; ++y)
            std::memcpy(dst + y * TileStride,
                        src + static_cast<std::size_t>(r.y + y) * srcStride +
                            static_cast<std::size_t>(r.x) * 4,
                        static_cast<std::size_t>(r.width) * 4);
        // Compares just the part inside the layer, since the rest of an edge tile's buffer is not
        // written here. A match gives the buffer up and returns the slot to its empty form.
        if (TileIsFill(dst, r))
            slot.reset();
    }
}

} // namespace tintora
