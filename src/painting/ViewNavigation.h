#pragma once
// ViewNavigation: what ZoomAndPan and ZoomAndPan2 share — two fingers pinch to zoom, move
// to pan and twist to rotate the picture object (`paintable`); painting (`paintableSprite`)
// is switched off during two-finger gestures; the view is reset whenever a picture is
// loaded (LevelManager::OnPreLoad, subscribed when the component wakes).
//
// Each frame, on a mobile platform only exactly two touches navigate (a finger that is
// already painting may block them, see the concrete classes); on other platforms
// HandleZoom and HandlePan run: two touches pinch, pan and twist, the mouse wheel zooms and
// the middle button drags the view, a double click of the middle button fits the view
// (FitView). With a mouse the picture also turns: Shift + wheel, 15 degrees a notch about
// the pointer (a trackpad's fine turns in proportion), or a left drag while `rotateKey` is
// held, about the view's centre and following the pointer's angle around it; that drag never
// paints. When a turning gesture ends (the fingers lift, the button is released, the wheel
// rests for WheelRestSeconds) the rotation snaps to a right angle within 5 degrees
// (RotationSteps). The concrete class decides what a zoom, a pan and a turn move (a screen
// rectangle or the camera). Main thread only, once per frame.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/paint/PaintableSprite.h"

#include <Qt>

namespace tintora {

class ViewNavigation : public Component {
public:
    static constexpr float WheelDegreesPerNotch = 15.f;
    static constexpr float WheelRestSeconds = 0.3f;

    // Rotated by two-finger twists.
    Ref<GameObject> paintable;
    // Disabled during two-finger gestures, so that they do not paint.
    Ref<PaintableSprite> paintableSprite;
    // Held while dragging with the left button, turns the picture instead of painting.
    int rotateKey = Qt::Key_R;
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

    // Rotates `paintable` about its own z axis, when set.
    void RotateObject(float angle);
    // Turns the picture by `degrees`, keeping the picture point at `pivot` (screen pixels)
    // where it is when the class can move the view to do so.
    virtual void RotateAbout(float degrees, Vec2 pivot);
    // `paintable`'s rotation, in (-180, 180].
    float PictureRotation() const;
    // The keys' turn: to the next 15-degree line in `direction` (+1 counter-clockwise),
    // about the view's centre.
    void RotateStep(int direction);
    // Back to the view a picture load gives, rotation straightened.
    virtual void FitView();
    // Screen pixels: the middle of what the user sees of the picture's place.
    virtual Vec2 ViewCentre() const = 0;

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
    // One wheel turn's zoom, in notches, at `at` (screen pixels); by default a zoom step of
    // notches x 0.1 x zoomSpeed, not centred.
    virtual void WheelZoom(float notches, Vec2 at);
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
    void Twist(const Touch& t0, const Touch& t1);
    void HandleWheel(const Input& input);
    void HandleRotateDrag(const Input& input);
    // Ends a turning gesture: the rotation snaps about `pivot`.
    void EndTurn(Vec2 pivot);
    // Ends the twist or wheel turn once its fingers lift or its wheel rests.
    void EndIdleTurns(const Input& input);

    Event<>::Token preLoadToken = 0;
    bool subscribed = false;

    bool twisting = false;
    Vec2 twistPivot;
    bool wheelTurning = false;
    float wheelRest = 0.f;
    Vec2 wheelPivot;
    // A left drag with rotateKey held: from its press until the frame after its release.
    bool rotateDragging = false;
    bool dragAngleKnown = false;
    float dragAngle = 0.f;
    Vec2 dragPivot;
};

} // namespace tintora
