#pragma once
// PaintingStage: the painting scene as the painting screen shows it, built once per app
// context (Ensure): the painting core's scene (PaintingScene, the brushes from the brush
// list), view navigation that moves the main camera (ZoomAndPan2: pinch, two-finger pan and
// twist, the mouse wheel, the middle button; it judges what is in view within `Shape()` and
// fits back to `shapeCamera`), and a white paper under the paint.
//
// The colouring surface fits the picture into the screen rectangle `Shape()` — the part of
// the screen the painting screen's panels leave free — through `shapeCamera`, a camera that
// never moves and mirrors the main camera as view navigation left it at the last picture
// load. Fitted through the main camera instead, every zoom would be undone by the next fit.
// The screen hosts the scene view itself, so a slide of the painting screen takes the
// picture along and no painting container is registered with SwitchMenu.
//
// Start-up builds the stage before the first picture opens (GameManager::StartLevel needs
// the scene); the painting screen calls Ensure too. Main thread only.

#include "engine/gfx/Camera.h"
#include "painting/PaintingScene.h"
#include "painting/ZoomAndPan2.h"

namespace tintora {

class PaperRenderer;

class PaintingStage {
public:
    PaintingScene scene;
    Ref<ZoomAndPan2> navigation;
    Ref<Camera> shapeCamera;
    Ref<PaperRenderer> paper;

    // The stage of the current context, built on first call.
    static PaintingStage& Ensure();
    static bool Exists();

    ScreenShape& Shape() { return *scene.shape; }

private:
    void Build();
};

} // namespace tintora
