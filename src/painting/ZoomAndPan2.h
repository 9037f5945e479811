#pragma once
// ZoomAndPan2: view navigation that moves and resizes the main camera, within a half-height
// of [minCameraSize, maxCameraSize], rescaling the brushes to half-height / 10 so that a
// stroke keeps its width on screen (BrushManager::OnPenScale).
//
// Zoom keeps the picture point under its centre where it is: the pointer for the wheel, the
// fingers' midpoint for a pinch, the view's centre for keys. The wheel zooms in even steps,
// x NotchFactor a notch, and a trackpad's fine turns in proportion (NotchFactor^notches); a
// pinch takes zoomSpeed off the half-height per 100 pixels of finger spread. A two-finger or
// middle-button pan moves the camera so that the picture follows the pointer; turns keep
// their pivot in place too. After every pan, zoom and turn the camera is pulled back so that
// the picture stays in view as PanBounds says (a quarter of it, or of the view, on screen),
// judged within `visibleShape`, the part of the screen the picture is seen in.
//
// Fit (a double click of the middle button, and the screen's key and button) animates the
// camera back to `fitView` — the view the picture was fitted to — and the rotation to 0, on
// the engine's tweens over fitSeconds; any other navigation stops it where it is.
//
// Two-finger gestures are always honoured (no stroke locks them out), and painting resumes
// as soon as every finger is lifted. A picture load puts the camera at (0, defaultY) with a
// half-height of 10, or 11.24 / aspect on screens narrower than 9:16, and rescales the
// brushes to that view (at most to maxCameraSize / 10). Main thread only, once per frame.

#include "engine/core/Tween.h"
#include "engine/gfx/Camera.h"
#include "painting/ScreenShape.h"
#include "painting/ViewNavigation.h"

namespace tintora {

class ZoomAndPan2 : public ViewNavigation {
public:
    static constexpr float NotchFactor = 1.25f;

    Ref<Camera> mainCamera;
    float zoomSpeed = 5.f;
    float minCameraSize = 2.f;
    float maxCameraSize = 10.f;
    float defaultY = -1.08f;
    // Screen pixels the picture is seen in (what panels leave free); the whole view when unset.
    Ref<ScreenShape> visibleShape;
    // The view a fit returns to; when unset, the view a picture load gives, within the limits.
    Ref<Camera> fitView;
    float fitSeconds = 0.3f;

    // Takes `increment` off the half-height (within the limits); `centre`, screen pixels,
    // stays under the same world point when given.
    void Zoom(float increment, const Vec2* centre = nullptr);
    // Divides the half-height by `factor` (within the limits), `centre` staying put.
    void ZoomBy(float factor, Vec2 centre);
    // NotchFactor^notches: one wheel notch or key press is 1.
    void ZoomNotches(float notches, Vec2 centre);
    void RotateAbout(float degrees, Vec2 pivot) override;
    void FitView() override;
    bool IsFitting() const;
    Vec2 ViewCentre() const override;
    // The screen rectangle that judges the pan bounds (pixels).
    Rect VisibleRect() const;

    void OnDestroy() override;

protected:
    float ZoomSpeed() const override { return zoomSpeed; }
    void ZoomStep(float increment, const Vec2* centre) override { Zoom(increment, centre); }
    void WheelZoom(float notches, Vec2 at) override;
    void ApplyPan() override;
    void ResetView() override;
    void MobileIdle(const Input& input) override;

private:
    // Sets the half-height, keeping the world point under `centre` when given; true when
    // the view changed.
    bool Resize(float size, const Vec2* centre);
    void MoveCamera(Vec2 worldDelta);
    // Pulls the camera back so the picture stays in view.
    void KeepPictureInView();
    void StopFit();

    TweenHandle fit;
};

} // namespace tintora
