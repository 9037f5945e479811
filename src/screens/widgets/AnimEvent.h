#pragma once
// AnimEvent: the hook an animation calls at its end to hide the object it plays on.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace tintora {

class AnimEvent : public Component {
public:
    void DisableObject() { gameObject().SetActive(false); }
};

} // namespace tintora
