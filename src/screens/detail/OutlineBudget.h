#pragma once
// OutlineBudget: keeps the full-size raster outlines that picture cells read (a 2048 x 2048
// RGBA texture, 16 MiB each) within a budget. Kept on every picture for the run, a user who
// scrolls through the whole catalogue would hold every outline at once (3.5 GiB for the
// shipped one). Past MaxOutlines, the outline read longest ago whose picture no active cell
// shows and the painting session does not have open is dropped from its record; its cells
// keep drawing their small copies (CellThumbnails), a cell enabled again reads it again, and
// opening the picture reads it on the spot (LevelItem::EnsureLoaded). Shared by the run (one
// per app context). Main thread only.

#include "catalogue/TextureConfigItem.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>

namespace tintora {

class OutlineBudget {
public:
    static constexpr std::size_t MaxOutlines = 24;

    // A cell read `picture`'s outline; may drop older ones. `inUse` tells whether a picture
    // must keep its outline now (an active cell shows it, the session has it open).
    static void Loaded(const std::shared_ptr<TextureConfigItem>& picture,
                       const std::function<bool(const TextureConfigItem&)>& inUse);
    // Outlines read by cells and still on their records.
    static std::size_t Count();

private:
    struct Entry {
        std::weak_ptr<TextureConfigItem> picture;
        std::weak_ptr<Sprite> sprite; // the outline the cell put there
    };
    static OutlineBudget& Instance();
    std::deque<Entry> order; // oldest first
};

} // namespace tintora
