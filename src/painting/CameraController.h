#pragma once
// CameraController: fits its object into an on-screen rectangle (`shape`) the way the
// colouring surface fits itself — centred on the shape, turned like the camera, scaled so
// that `size` units fill the shape's height (or its width, when `size` is relatively wider)
// — and then sets the camera's half-height to scale x 0.5 + bonusScale. Runs every frame
// (late, after anything that moved the shape); skipped without a shape or a camera.
// Main thread only.

#include "engine/core/Component.h"
#include "engine/gfx/Camera.h"
#include "painting/PixelSize.h"
#include "painting/ScreenShape.h"

namespace tintora {

class CameraController : public Component {
public:
    float bonusScale = 5.f;
    Ref<ScreenShape> shape;
    PixelSize size{1280, 1280};

    // The camera that maps screen to world and is resized; the main camera when unset.
    Ref<Camera> WorldCamera() const;
    void SetWorldCamera(const Ref<Camera>& camera) { worldCamera = camera; }

    void UpdateAlignment();
    void LateUpdate() override { UpdateAlignment(); }

private:
    Ref<Camera> worldCamera;
};

} // namespace tintora
