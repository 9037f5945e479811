#pragma once
// The scene the window shows before any screen exists: a camera over a light background
// and the app's mark, drawn by us. Replaced by the start-up sequence once screens exist.

#include "engine/core/Object.h"

namespace tintora {

class Camera;

struct WelcomeScene {
    // Builds the objects in the current context's scene and returns the camera to show.
    static Ref<Camera> Build();
};

} // namespace tintora
