/*
 * Fetches the one PaintEvents slot of whichever app context is current.
 */
#include "engine/paint/PaintEvents.h"

#include "engine/core/AppContext.h"

namespace tintora {

PaintEvents& PaintEvents::Current() {
    return AppContext::Current().Slot<PaintEvents>();
}

} // namespace tintora
