#pragma once
// ZoomAndPan: view navigation that moves and scales the on-screen rectangle into which the
// colouring surface fits the picture (`rectTransform`, written into the surface's shape).
// A pinch adds zoomSpeed per 100 pixels of finger spread to the rectangle's scale, within
// [minZoom, maxZoom]; a two-finger pan moves it by the midpoint's movement in pixels.
//
// On a mobile platform a one-finger stroke that moves locks two-finger gestures out until
// every finger is lifted, and painting resumes after a gesture only when a single finger
// moves (so a tap right after a pinch does not paint). A picture load resets the rectangle
// (no rotation, scale 1, no offsets). Main thread only, once per frame.

#include "painting/NavigationRect.h"
#include "painting/ViewNavigation.h"

namespace tintora {

class ZoomAndPan : public ViewNavigation {
public:
    Ref<NavigationRect> rectTransform;
    float zoomSpeed = 0.1f;
    float minZoom = 0.5f;
    float maxZoom = 2.f;

    void Zoom(float increment);
    // The rectangle's centre.
    Vec2 ViewCentre() const override;

protected:
    float ZoomSpeed() const override { return zoomSpeed; }
    void ZoomStep(float increment, const Vec2*) override { Zoom(increment); }
    void ApplyPan() override;
    void ResetView() override;
    void MobileIdle(const Input& input) override;
};

} // namespace tintora
