#pragma once
// ZoomAndPan2: view navigation that moves and resizes the main camera. A pinch takes
// zoomSpeed off the camera's half-height per 100 pixels of finger spread, within
// [minCameraSize, maxCameraSize], and rescales the brushes to half-height / 10 so that a
// stroke keeps its width on screen (BrushManager::OnPenScale); a two-finger pan moves the
// camera so that the picture follows the fingers. On other platforms the pinch keeps the
// point between the fingers in place.
//
// Two-finger gestures are always honoured (no stroke locks them out), and painting resumes
// as soon as every finger is lifted. A picture load puts the camera at (0, defaultY) with a
// half-height of 10, or 11.24 / aspect on screens narrower than 9:16, and rescales the
// brushes to that view (at most to maxCameraSize / 10). Main thread only, once per frame.

#include "engine/gfx/Camera.h"
#include "painting/ViewNavigation.h"

namespace tintora {

class ZoomAndPan2 : public ViewNavigation {
public:
    Ref<Camera> mainCamera;
    float zoomSpeed = 5.f;
    float minCameraSize = 2.f;
    float maxCameraSize = 10.f;
    float defaultY = -1.08f;

    // `centre`, screen pixels, stays under the same world point when given.
    void Zoom(float increment, const Vec2* centre = nullptr);

protected:
    float ZoomSpeed() const override { return zoomSpeed; }
    void ZoomStep(float increment, const Vec2* centre) override { Zoom(increment, centre); }
    void ApplyPan() override;
    void ResetView() override;
    void MobileIdle(const Input& input) override;
};

} // namespace tintora
