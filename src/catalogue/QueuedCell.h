#pragma once
// QueuedCell: the picture cell's side of the artwork store's loading queue. The store lives
// below the screens, so it owns this interface and the cell (a component of the screens
// layer) implements it. Main thread only.
//
// Loading slots are never lost: the store hands the cell a completion callback that gives
// the slot back when called (once; later calls do nothing) and also when its last copy is
// destroyed uncalled. A cell that keeps the callback only in its load routine (a by-value
// parameter of the routine) therefore gives the slot back when the routine ends, and also
// when the routine is cut short because the cell was deactivated or destroyed meanwhile.

#include "catalogue/TextureConfigItem.h"
#include "engine/core/Component.h"

#include <functional>
#include <memory>

namespace tintora {

class QueuedCell : public Component {
public:
    // The picture the cell shows now, or empty when it shows none (such a cell is dropped
    // from the queue without taking a slot).
    virtual std::shared_ptr<TextureConfigItem> QueuedPicture() const = 0;

    // True once the cell draws its picture's outline (or a vector picture's preview). A cell
    // whose picture already has its painting in memory still loads while this is false: the
    // outline is read lazily and kept per record, so a painted record may lack one (a library
    // copy made before any outline was read, an outline released to save memory).
    virtual bool ShowsOutline() const = 0;

    // Starts the cell's own load routine on the cell; `onComplete` frees the loading slot.
    virtual void StartQueuedLoad(std::function<void()> onComplete) = 0;
};

} // namespace tintora
