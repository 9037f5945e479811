#pragma once
// Marks its object to survive scene changes when the object is created.

#include "engine/core/GameObject.h"

namespace tintora {

class DontDestroy : public Component {
public:
    void Awake() override { gameObject().dontDestroyOnLoad = true; }
};

} // namespace tintora
