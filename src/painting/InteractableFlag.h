#pragma once
// InteractableFlag: the "can be pressed" state of a button the painting layer toggles. The
// painting layer cannot see widgets; the screen that owns the button binds it to this flag
// (subscribes to OnChanged). Main thread only.

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace tintora {

class InteractableFlag : public Object {
public:
    static Ref<InteractableFlag> Create(bool interactable = true);

    bool Interactable() const { return interactable; }
    // Raises OnChanged when the value changes.
    void SetInteractable(bool value);
    Event<bool> OnChanged;

private:
    bool interactable = true;
};

} // namespace tintora
