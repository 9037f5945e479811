#pragma once
// PaintEvents: the painting engine's class-wide notifications, held by the app context.
//   onBeginPainting    — a stroke starts; argument: its StrokeOwner. Raised before the
//                        stroke's first command.
//   lastPaintingObject — the owner of the stroke now issuing commands; set before each
//                        command is added and left as it is afterwards.
//   onFingerUp         — a painting finger (or the mouse button) was lifted; argument:
//                        the owner of the stroke it ended.
// Main thread only.

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace tintora {

struct PaintEvents {
    Event<const Ref<Object>&> onBeginPainting;
    Event<const Ref<Object>&> onFingerUp;
    Ref<Object> lastPaintingObject;

    // Of the current app context.
    static PaintEvents& Current();
};

} // namespace tintora
