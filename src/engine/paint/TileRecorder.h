#pragma once
// TileRecorder: what a tiled surface tells the undo history while it changes. Before the
// first change of a tile within one transaction the surface asks WantsTile; on yes it moves
// the tile as it was into Keep and writes the new state into a fresh tile, so the history
// holds the old pixels without a copy. Main thread only.

#include "engine/paint/PaintTilePool.h"

namespace tintora {

class TileRecorder {
public:
    virtual ~TileRecorder() = default;
    // True when tile `index` has not been kept yet in this transaction.
    virtual bool WantsTile(int index) = 0;
    // The tile before the change; empty when it held only the surface's fill colour.
    virtual void Keep(int index, PaintTile before) = 0;
};

} // namespace tintora
