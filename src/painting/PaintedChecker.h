#pragma once
// PaintedChecker: keeps a button of the painting screen disabled until the user has painted
// something since the picture was loaded. After each load the button is not interactable
// and `activeObject` is hidden; once there is a step to undo (a stroke), the button becomes
// interactable and the object shown, and they stay so until the next load, even when every
// stroke is undone. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "painting/InteractableFlag.h"

namespace tintora {

class PaintedChecker : public Component {
public:
    Ref<InteractableFlag> button;
    // Shown together with the enabled button.
    Ref<GameObject> activeObject;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Reset();

    Event<>::Token preLoadToken = 0;
    bool subscribed = false;
};

} // namespace tintora
