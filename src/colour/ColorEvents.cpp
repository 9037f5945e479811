/*
 * Keeps the colour events in a slot of the current app context.
 */
#include "colour/ColorEvents.h"

#include "engine/core/AppContext.h"

namespace tintora {

ColorEvents& ColorEvents::Current() {
    return AppContext::Current().Slot<ColorEvents>();
}

} // namespace tintora
