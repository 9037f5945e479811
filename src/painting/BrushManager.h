#pragma once
// BrushManager: owns the painting tools. This part holds the brush container (the parent
// of every tool) and its activation, which the painting session and the eyedropper use:
// painting tools paint only while the container is active. Creating tools from the brush
// list, colours, textures, sizes and sounds join this class with the brushes.
// A scene singleton (BrushManager::I()). Main thread only.

#include "base/SceneSingleton.h"
#include "engine/core/GameObject.h"

namespace tintora {

class BrushManager : public SceneSingleton<BrushManager> {
public:
    // Parent of all tools; active = painting tools enabled.
    Ref<GameObject> brushContainer;

    void EnableBrush();
    void DisableBrush();
};

} // namespace tintora
