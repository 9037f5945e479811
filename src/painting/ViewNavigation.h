#pragma once
// ViewNavigation: what ZoomAndPan and ZoomAndPan2 share — two fingers pinch to zoom, move
// to pan and twist to rotate the picture object (`paintable`); painting (`paintableSprite`)
// is switched off during two-finger gestures; the view is reset whenever a picture is
// loaded (LevelManager::OnPreLoad, subscribed when the component wakes).
//
// Each frame, on a mobile platform only exactly two touches navigate (a finger that is
// already painting may block them, see the concrete classes); on other platforms
// HandleZoom and HandlePan run: two touches pinch, pan and twist, the mouse wheel zooms and
// the middle button drags the view. The concrete class decides what a zoom and a pan move
// (a screen rectangle or the camera). Main thread only, once per frame.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/paint/PaintableSprite.h"

namespace tintora {

class ViewNavigation : public Component {
public:
    // Rotated by two-finger twists.
    Ref<GameObject> paintable;
    // Disabled during two-finger gestures, so that they do not paint.
    Ref<PaintableSprite> paintableSprite;
    // Gesture midpoint of the previous frame and its movement in this frame (screen pixels).
    Vec3 origin;
    Vec3 difference;
    bool isDragging = false;
    bool lockMove = false;
    Touch touch0;
    Touch touch1;

    // Pinch measures of two touches (their previous positions are position - delta):
    // the change of their distance x zoomSpeed x 0.01, the change of their direction in
    // degrees (no wrap-around correction), and their midpoint.
    static float PinchIncrement(const Touch& t0, const Touch& t1, float zoomSpeed);
    static float TwistDegrees(const Touch& t0, const Touch& t1);
    static Vec2 Midpoint(const Touch& t0, const Touch& t1);
    // The wheel as a scroll axis: 0.1 per notch.
    static float ScrollWheelAxis();

    // Rotates `paintable` about its own z axis, when set.
    void RotateObject(float angle);
    void HandleZoom();
    void HandlePan();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

protected:
    virtual float ZoomSpeed() const = 0;
    // A zoom step; `centre` (screen pixels) is the point that stays put, when given and
    // when the component honours it.
    virtual void ZoomStep(float increment, const Vec2* centre) = 0;
    // Moves the view by `difference` from `origin`.
    virtual void ApplyPan() = 0;
    virtual void ResetView() = 0;
    // Mobile frame with a stroke locked in or other than two touches.
    virtual void MobileIdle(const Input& input) = 0;

    void EnablePainting();
    void DisablePainting();

private:
    void MobileUpdate(const Input& input);
    // Records the two touches; a touch that has just begun starts a pan at their midpoint.
    void BeginTwoFingerFrame(const Input& input);
    void PanTo(Vec2 point);

    Event<>::Token preLoadToken = 0;
    bool subscribed = false;
};

} // namespace tintora
