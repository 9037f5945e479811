/*
 * Holds a boolean and announces real changes only.
 */
#include "painting/InteractableFlag.h"

#include <memory>

namespace tintora {

Ref<InteractableFlag> InteractableFlag::Create(bool interactable) {
    auto flag = std::make_shared<InteractableFlag>();
    flag->interactable = interactable;
    return Ref<InteractableFlag>(flag);
}

void InteractableFlag::SetInteractable(bool value) {
    if (interactable == value)
        return;
    // Stored before raising, so a handler reading the flag sees the new value.
    interactable = value;
    OnChanged.Raise(value);
}

} // namespace tintora
