#pragma once
// SwitchMenu: slides one full screen out and another in, 0.3 s with a quadratic ease-in.
// The new screen is shown at once (initialised with the arguments) just beside the old
// one — on the left when isFromLeft, else on the right — and both move across; when the
// slide ends the old screen is hidden through its own Hide. IsSwitching is true from the
// call until then; screens ignore their back key meanwhile.
//
// When one side is "GameMenu", the painting container (the scene object holding the
// picture) slides with it in world units. The layer that owns the container registers it,
// with the camera that shows it, through SetPaintingContainer; without one nothing else
// moves. Main thread only.

#include "engine/core/GameObject.h"
#include "engine/gfx/Camera.h"
#include "framework/UIParams.h"

#include <string>

namespace tintora {

class SwitchMenu {
public:
    static constexpr float SlideDuration = 0.3f;
    static constexpr const char* PaintingMenu = "GameMenu";

    static void Switch(const std::string& oldMenuName, const std::string& newMenuName, bool isFromLeft,
                       const UIParams& args = {});
    static bool IsSwitching();

    static void SetPaintingContainer(const Ref<GameObject>& container, const Ref<Camera>& camera);
    static Ref<GameObject> PaintingContainer();

    // World x of the centre of a full screen whose anchored x is `anchoredX` (canvas
    // units), seen by the registered camera; 0 without one.
    static float ScreenToWorldX(float anchoredX);

private:
    struct State {
        bool isSwitching = false;
        Ref<GameObject> container;
        Ref<Camera> camera;
    };
    static State& GetState();
    static void SlideContainer(float fromX, float toX);
};

} // namespace tintora
