/*
 * Hands out tile buffers, the most recently returned first, and allocates only when none is spare;
 * a destroyed tile comes back through Release, which keeps or frees it by the cap.
 */
#include "engine/paint/PaintTilePool.h"

#include <cstdlib>

namespace tintora {

void PaintTileDeleter::operator()(std::uint8_t* pixels) const {
    if (!pixels)
        return;
    if (pool)
        pool->Release(pixels);
    else
        std::free(pixels);
}

std::shared_ptr<PaintTilePool> PaintTilePool::Create(std::size_t maxSpareBytes) {
    return std::make_shared<PaintTilePool>(maxSpareBytes);
}

PaintTilePool::~PaintTilePool() {
    for (std::uint8_t* p : spare)
        std::free(p);
}

PaintTile PaintTilePool::Acquire() {
    std::uint8_t* p = nullptr;
    if (!spare.empty()) {
        p = spare.back();
        spare.pop_back();
    } else {
        p = static_cast<std::uint8_t*>(std::aligned_alloc(64, TileBytes));
    }
    // shared_from_this needs a pool owned by a shared_ptr, as Create makes it.
    return PaintTile(p, PaintTileDeleter{shared_from_this()});
}

void PaintTilePool::SetMaxSpareBytes(std::size_t bytes) {
    // Rounds down to whole tiles of 16384 bytes: 40000 bytes keep two.
    maxSpare = bytes / TileBytes;
    while (spare.size() > maxSpare) {
        std::free(spare.back());
        spare.pop_back();
    }
}

void PaintTilePool::Release(std::uint8_t* pixels) {
    if (spare.size() < maxSpare)
        spare.push_back(pixels);
    else
        std::free(pixels);
}

} // namespace tintora
