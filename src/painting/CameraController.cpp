/*
 * Fits the object through ShapeFit with the camera as it stood before the call, then resizes that
 * camera: scale 10 with bonusScale 5 gives half-height 10.
 */
#include "painting/CameraController.h"

#include "painting/ColoringBook.h"
#include "painting/ShapeFit.h"

namespace tintora {

Ref<Camera> CameraController::WorldCamera() const {
    return worldCamera ? worldCamera : ColoringBook::MainCamera();
}

void CameraController::UpdateAlignment() {
    const Ref<Camera> camera = WorldCamera();
    if (!shape || !camera)
        return;
    const ShapeFit fit = ShapeFit::Compute(*camera, *shape, size);
    fit.ApplyTo(gameObject());
    camera->orthographicSize = fit.scale * 0.5f + bonusScale;
}

} // namespace tintora
