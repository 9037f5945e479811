#pragma once
// ColorEvents: the colour system's class-wide events, one pair per app context.
//   OnRefreshColorPack   — the saved colour selection changed: every swatch and palette row
//                          re-evaluates its selection marker from GameData;
//   OnScrollColorChanged — the palette strip now shows page N (0 is the recent colours).
// The events are held by shared pointers so that widgets outliving their context (deleted
// later by Qt) can tell that the event is gone; subscribe through EventSubscription.
// Main thread only.

#include "engine/core/Event.h"

#include <memory>

namespace tintora {

struct ColorEvents {
    std::shared_ptr<Event<>> refreshColorPack = std::make_shared<Event<>>();
    std::shared_ptr<Event<int>> scrollColorChanged = std::make_shared<Event<int>>();

    static ColorEvents& Current();
    static Event<>& OnRefreshColorPack() { return *Current().refreshColorPack; }
    static Event<int>& OnScrollColorChanged() { return *Current().scrollColorChanged; }
};

} // namespace tintora
