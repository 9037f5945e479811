#include "painting/ViewNavigation.h"

#include "engine/core/AppContext.h"
#include "engine/core/PlatformProfile.h"
#include "painting/LevelManager.h"

#include <cmath>

namespace tintora {

namespace {
constexpr float DegreesPerRadian = 57.29578f;
// One wheel notch, as a scroll axis.
constexpr float AxisPerNotch = 0.1f;

bool JustBegan(const Touch& t) {
    return t.phase == TouchPhase::Began;
}
} // namespace

float ViewNavigation::PinchIncrement(const Touch& t0, const Touch& t1, float zoomSpeed) {
    const Vec2 q0 = t0.position - t0.deltaPosition, q1 = t1.position - t1.deltaPosition;
    return (Vec2::Distance(t0.position, t1.position) - Vec2::Distance(q0, q1)) * zoomSpeed * 0.01f;
}

float ViewNavigation::TwistDegrees(const Touch& t0, const Touch& t1) {
    const Vec2 p = t1.position - t0.position;
    const Vec2 q = (t1.position - t1.deltaPosition) - (t0.position - t0.deltaPosition);
    return (std::atan2(p.y, p.x) - std::atan2(q.y, q.x)) * DegreesPerRadian;
}

Vec2 ViewNavigation::Midpoint(const Touch& t0, const Touch& t1) {
    return (t0.position + t1.position) * 0.5f;
}

float ViewNavigation::ScrollWheelAxis() {
    return AppContext::Current().GetInput().MouseScrollDelta().y * AxisPerNotch;
}

void ViewNavigation::RotateObject(float angle) {
    if (paintable)
        paintable->transform().localRotationZ += angle;
}

void ViewNavigation::Awake() {
    preLoadToken = LevelManager::OnPreLoad().Subscribe([this] { ResetView(); });
    subscribed = true;
}

void ViewNavigation::OnDestroy() {
    if (subscribed)
        LevelManager::OnPreLoad().Unsubscribe(preLoadToken);
    subscribed = false;
}

void ViewNavigation::Update() {
    const Input& input = AppContext::Current().GetInput();
    if (AppContext::Current().Profile().isMobileInput) {
        MobileUpdate(input);
        return;
    }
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
        origin = Vec3(Midpoint(touch0, touch1));
        isDragging = true;
        DisablePainting();
    }
}

void ViewNavigation::PanTo(Vec2 point) {
    difference = {point.x - origin.x, point.y - origin.y, -origin.z};
    ApplyPan();
    origin = Vec3(point);
}

void ViewNavigation::MobileUpdate(const Input& input) {
    if (lockMove || input.TouchCount() != 2) {
        MobileIdle(input);
        return;
    }
    BeginTwoFingerFrame(input);
    if (isDragging)
        PanTo(Midpoint(touch0, touch1));
    ZoomStep(PinchIncrement(touch0, touch1, ZoomSpeed()), nullptr);
    RotateObject(TwistDegrees(touch0, touch1));
}

void ViewNavigation::HandleZoom() {
    const Input& input = AppContext::Current().GetInput();
    if (input.TouchCount() == 2) {
        const Touch& t0 = input.GetTouch(0);
        const Touch& t1 = input.GetTouch(1);
        DisablePainting();
        const Vec2 centre = Midpoint(t0, t1);
        ZoomStep(PinchIncrement(t0, t1, ZoomSpeed()), &centre);
        RotateObject(TwistDegrees(t0, t1));
        return;
    }
    ZoomStep(ScrollWheelAxis() * ZoomSpeed(), nullptr);
}

void ViewNavigation::HandlePan() {
    const Input& input = AppContext::Current().GetInput();
    if (input.TouchCount() == 2) {
        BeginTwoFingerFrame(input);
        if (isDragging)
            PanTo(Midpoint(touch0, touch1));
        return;
    }
    if (input.GetMouseButtonDown(Input::MiddleButton)) {
        origin = Vec3(input.MousePosition());
        isDragging = true;
    }
    if (input.GetMouseButton(Input::MiddleButton)) {
        if (isDragging)
            PanTo(input.MousePosition());
        return;
    }
    isDragging = false;
    if (!input.GetMouseButtonUp(Input::MiddleButton))
        EnablePainting();
}

} // namespace tintora
