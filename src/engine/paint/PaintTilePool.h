#pragma once
// PaintTilePool: recycles the fixed-size pixel buffers a tiled paint layer is made of.
// Layers and their undo history hand tiles back and forth; recycling keeps the memory
// already faulted in, so a stroke that captures hundreds of tiles does not pay the kernel
// for fresh pages. A tile is TileSize x TileSize premultiplied RGBA8 pixels, 64-byte
// aligned, rows bottom-up like every pixel buffer of the engine.
//
// PaintTile owns one buffer and gives it back to its pool when destroyed; the pool stays
// alive as long as any of its tiles does. Main thread only.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace tintora {

class PaintTilePool;

struct PaintTileDeleter {
    std::shared_ptr<PaintTilePool> pool;
    void operator()(std::uint8_t* pixels) const;
};

using PaintTile = std::unique_ptr<std::uint8_t[], PaintTileDeleter>;

class PaintTilePool : public std::enable_shared_from_this<PaintTilePool> {
public:
    static constexpr int TileSize = 64;
    static constexpr int TileStride = TileSize * 4;
    static constexpr std::size_t TileBytes = static_cast<std::size_t>(TileSize) * TileSize * 4;

    // Keeps at most `maxSpareBytes` of returned tiles for reuse; the rest go to the system.
    static std::shared_ptr<PaintTilePool> Create(std::size_t maxSpareBytes);
    explicit PaintTilePool(std::size_t maxSpareBytes) : maxSpare(maxSpareBytes / TileBytes) {}
    ~PaintTilePool();
    PaintTilePool(const PaintTilePool&) = delete;
    PaintTilePool& operator=(const PaintTilePool&) = delete;

    // A tile with unspecified contents.
    PaintTile Acquire();
    void SetMaxSpareBytes(std::size_t bytes);
    std::size_t SpareCount() const { return spare.size(); }

private:
    friend struct PaintTileDeleter;
    void Release(std::uint8_t* pixels);

    std::vector<std::uint8_t*> spare;
    std::size_t maxSpare;
};

} // namespace tintora
