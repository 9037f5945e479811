/*
 * Turns touches, wheel and mouse drags into zoom, pan and rotation steps, which the virtual hooks
 * of the concrete class carry out. Update first closes turns that have ended, then takes either
 * the mobile path or the rotate drag, zoom and pan handlers, in that order. Gestures share
 * `origin` and `isDragging` for panning, and each kind of turn remembers its own pivot, because
 * the snap at its end may come when the touches or wheel steps are gone.
 */
#include "painting/ViewNavigation.h"

#include "engine/core/AppContext.h"
#include "engine/core/PlatformProfile.h"
#include "engine/core/TimeState.h"
#include "painting/LevelManager.h"
#include "painting/RotationSteps.h"

#include <cmath>

namespace tintora {

namespace {
constexpr float DegreesPerRadian = 57.29578f;
// One wheel notch, as a scroll axis.
constexpr float AxisPerNotch = 0.1f;
// Closer than this to the pivot, the pointer's angle around it is too unsteady to follow.
constexpr float MinTurnRadius = 12.f;

bool JustBegan(const Touch& t) {
    return t.phase == TouchPhase::Began;
}
} // namespace

float ViewNavigation::PinchIncrement(const Touch& t0, const Touch& t1, float zoomSpeed) {
    // Fingers going from 100 to 150 pixels apart at zoomSpeed 0.1 give 50 x 0.1 x 0.01 = 0.05;
    // closing fingers give a negative step.
    const Vec2 q0 = t0.position - t0.deltaPosition, q1 = t1.position - t1.deltaPosition;
    return (Vec2::Distance(t0.position, t1.position) - Vec2::Distance(q0, q1)) * zoomSpeed * 0.01f;
}

float ViewNavigation::TwistDegrees(const Touch& t0, const Touch& t1) {
    const Vec2 p = t1.position - t0.position;
    const Vec2 q = (t1.position - t1.deltaPosition) - (t0.position - t0.deltaPosition);
    // When the direction crosses from 179 to -179 degrees this gives -358, which as a rotation
    // leaves the picture where +2 would.
    return (std::atan2(p.y, p.x) - std::atan2(q.y, q.x)) * DegreesPerRadian;
}

Vec2 ViewNavigation::Midpoint(const Touch& t0, const Touch& t1) {
    return (t0.position + t1.position) * 0.5f;
}

void ViewNavigation::RotateObject(float angle) {
    if (paintable)
        paintable->transform().localRotationZ += angle;
}

// The base class cannot move the view, so it ignores the pivot and turns the picture about its own
// axis.
void ViewNavigation::RotateAbout(float degrees, Vec2) {
    RotateObject(degrees);
}

float ViewNavigation::PictureRotation() const {
    return paintable ? RotationSteps::Normalized(paintable->transform().localRotationZ) : 0.f;
}

void ViewNavigation::RotateStep(int direction) {
    if (!paintable)
        return;
    const float now = PictureRotation();
    // Normalising the difference keeps the turn short across the half circle: from 180, a next
    // line of 195 or -165 both make a turn of 15.
    RotateAbout(RotationSteps::Normalized(RotationSteps::NextStep(now, direction) - now), ViewCentre());
}

void ViewNavigation::FitView() {
    ResetView();
    if (paintable)
        paintable->transform().localRotationZ = 0.f;
}

void ViewNavigation::WheelZoom(float notches, Vec2) {
    ZoomStep(notches * AxisPerNotch * ZoomSpeed(), nullptr);
}

void ViewNavigation::Awake() {
    preLoadToken = LevelManager::OnPreLoad().Subscribe([this] { ResetView(); });
    subscribed = true;
}

void ViewNavigation::OnDestroy() {
    // The subscribed callback holds `this`, so it must go before the component does. The flag
    // covers a component destroyed without having woken.
    if (subscribed)
        LevelManager::OnPreLoad().Unsubscribe(preLoadToken);
    subscribed = false;
}

void ViewNavigation::Update() {
    const Input& input = AppContext::Current().GetInput();
    // Runs before this frame's input, so a wheel step arriving just as the rest runs out starts a
    // new turn after the snap.
    EndIdleTurns(input);
    if (AppContext::Current().Profile().isMobileInput) {
        MobileUpdate(input);
        return;
    }
    // Must come before HandlePan, which switches painting back on unless `rotateDragging` is
    // already set.
    HandleRotateDrag(input);
    HandleZoom();
    HandlePan();
}

void ViewNavigation::EnablePainting() {
    if (paintableSprite && !paintableSprite->IsEnabled())
        paintableSprite->SetEnabled(true);
}

void ViewNavigation::DisablePainting() {
    if (paintableSprite)
        paintableSprite->SetEnabled(false);
}

void ViewNavigation::BeginTwoFingerFrame(const Input& input) {
    touch0 = input.GetTouch(0);
    touch1 = input.GetTouch(1);
    if (JustBegan(touch0) || JustBegan(touch1)) {
        // Starting from the current midpoint makes the first pan of the gesture zero; an older
        // origin would make the view jump.
        origin = Vec3(Midpoint(touch0, touch1));
        isDragging = true;
        DisablePainting();
    }
}

void ViewNavigation::PanTo(Vec2 point) {
    // ApplyPan may read `origin` as well as `difference`, so `origin` moves on only after it.
    difference = {point.x - origin.x, point.y - origin.y, -origin.z};
    ApplyPan();
    origin = Vec3(point);
}

void ViewNavigation::Twist(const Touch& t0, const Touch& t1) {
    const float degrees = TwistDegrees(t0, t1);
    // Kept even when nothing turned, so the final snap is about the last midpoint the fingers had.
    twistPivot = Midpoint(t0, t1);
    if (degrees == 0.f)
        return;
    twisting = true;
    RotateAbout(degrees, twistPivot);
}

void ViewNavigation::EndTurn(Vec2 pivot) {
    if (!paintable)
        return;
    const float now = PictureRotation();
    const float snapped = RotationSteps::Snapped(now);
    // Normalised to take the short way: a picture at -178 that snaps to 180 turns by -2, not by
    // 358.
    if (snapped != now)
        RotateAbout(RotationSteps::Normalized(snapped - now), pivot);
}

void ViewNavigation::EndIdleTurns(const Input& input) {
    if (twisting && input.TouchCount() != 2) {
        twisting = false;
        EndTurn(twistPivot);
    }
    if (wheelTurning) {
        // Unscaled time, so the wheel comes to rest even while scaled time is slowed or stopped.
        wheelRest += AppContext::Current().Time().UnscaledDeltaTime();
        if (wheelRest >= WheelRestSeconds) {
            wheelTurning = false;
            EndTurn(wheelPivot);
        }
    }
}

void ViewNavigation::MobileUpdate(const Input& input) {
    if (lockMove || input.TouchCount() != 2) {
        MobileIdle(input);
        return;
    }
    BeginTwoFingerFrame(input);
    // Two touches left over from another gesture, neither just begun, may find no drag started;
    // they still zoom and twist, but do not pan.
    if (isDragging)
        PanTo(Midpoint(touch0, touch1));
    const Vec2 centre = Midpoint(touch0, touch1);
    ZoomStep(PinchIncrement(touch0, touch1, ZoomSpeed()), &centre);
    Twist(touch0, touch1);
}

void ViewNavigation::HandleZoom() {
    const Input& input = AppContext::Current().GetInput();
    if (input.TouchCount() == 2) {
        const Touch& t0 = input.GetTouch(0);
        const Touch& t1 = input.GetTouch(1);
        DisablePainting();
        const Vec2 centre = Midpoint(t0, t1);
        ZoomStep(PinchIncrement(t0, t1, ZoomSpeed()), &centre);
        Twist(t0, t1);
        return;
    }
    HandleWheel(input);
}

void ViewNavigation::HandleWheel(const Input& input) {
    bool zoomed = false;
    for (const WheelStep& step : input.WheelSteps()) {
        if (step.Has(ShiftModifier)) {
            // Some systems turn a shifted wheel into a sideways one.
            const float notches = step.delta.y != 0.f ? step.delta.y : step.delta.x;
            if (notches == 0.f)
                continue;
            wheelTurning = true;
            // Each shifted step restarts the wait, so the snap comes only after the last one.
            wheelRest = 0.f;
            wheelPivot = step.position;
            RotateAbout(notches * WheelDegreesPerNotch, step.position);
            continue;
        }
        if (step.delta.y == 0.f)
            continue;
        WheelZoom(step.delta.y, step.position);
        zoomed = true;
    }
    // A frame without a turn is still a zoom step, about no centre: it brings a view from
    // outside the limits (a picture load on a narrow screen) back within them.
    if (!zoomed)
        ZoomStep(0.f, nullptr);
}

void ViewNavigation::HandleRotateDrag(const Input& input) {
    // The frame after the release: painting may resume.
    if (rotateDragging && !input.GetMouseButton(Input::LeftButton) &&
        !input.GetMouseButtonUp(Input::LeftButton))
        rotateDragging = false;
    // The key counts only at the press: letting go of it during the drag does not end the turn.
    if (!rotateDragging && input.GetMouseButtonDown(Input::LeftButton) && input.GetKey(rotateKey) &&
        input.TouchCount() == 0) {
        rotateDragging = true;
        dragAngleKnown = false;
        dragPivot = ViewCentre();
    }
    if (!rotateDragging)
        return;
    DisablePainting();
    // `rotateDragging` stays set in the release frame, so HandlePan does not enable painting while
    // the button's release is still being reported.
    if (input.GetMouseButtonUp(Input::LeftButton)) {
        EndTurn(dragPivot);
        return;
    }
    const Vec2 arm = input.MousePosition() - dragPivot;
    if (arm.Magnitude() < MinTurnRadius) {
        // Forgetting the angle means that, once the pointer is far enough out again, its first
        // angle is only noted. Otherwise the picture would jump by whatever angle was crossed near
        // the pivot.
        dragAngleKnown = false;
        return;
    }
    const float angle = std::atan2(arm.y, arm.x) * DegreesPerRadian;
    // Normalised because atan2 jumps at the half circle: from 179 to -179 is a turn of 2, not
    // -358.
    if (dragAngleKnown)
        RotateAbout(RotationSteps::Normalized(angle - dragAngle), dragPivot);
    dragAngle = angle;
    dragAngleKnown = true;
}

void ViewNavigation::HandlePan() {
    const Input& input = AppContext::Current().GetInput();
    if (input.TouchCount() == 2) {
        BeginTwoFingerFrame(input);
        if (isDragging)
            PanTo(Midpoint(touch0, touch1));
        return;
    }
    if (input.GetMouseButtonDoubleClick(Input::MiddleButton)) {
        // The second press of a double click fits the view; it starts no drag, so a shaking
        // hand does not undo the fit.
        isDragging = false;
        FitView();
    } else if (input.GetMouseButtonDown(Input::MiddleButton)) {
        origin = Vec3(input.MousePosition());
        isDragging = true;
    }
    // After a double click `isDragging` is false, so holding the button neither pans nor enables
    // painting.
    if (input.GetMouseButton(Input::MiddleButton)) {
        if (isDragging)
            PanTo(input.MousePosition());
        return;
    }
    isDragging = false;
    // Painting waits for the frame after the middle button's release, and for the end of a rotate
    // drag.
    if (!input.GetMouseButtonUp(Input::MiddleButton) && !rotateDragging)
        EnablePainting();
}

} // namespace tintora
