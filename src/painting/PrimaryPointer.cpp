/*
 * Folds touch and mouse input into one pointer state, reading the mouse only in a frame that has
 * no touches.
 */
#include "painting/PrimaryPointer.h"

#include "engine/core/AppContext.h"
#include "engine/core/Input.h"

namespace tintora {

PrimaryPointer PrimaryPointer::Read() {
    const Input& input = AppContext::Current().GetInput();
    PrimaryPointer p;
    if (input.TouchCount() > 0) {
        const Touch& t = input.GetTouch(0);
        // A cancelled touch counts as a release too, so a press the system interrupts still ends
        // for whoever follows held and released.
        const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        p.position = t.position;
        p.pressed = t.phase == TouchPhase::Began;
        p.held = !ended;
        p.released = ended;
        return p;
    }
    p.position = input.MousePosition();
    p.pressed = input.GetMouseButtonDown(Input::LeftButton);
    p.held = input.GetMouseButton(Input::LeftButton);
    p.released = input.GetMouseButtonUp(Input::LeftButton);
    return p;
}

} // namespace tintora
