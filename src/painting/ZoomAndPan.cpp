/*
 * Applies zoom, pan and reset to the navigation rectangle; without one they do nothing.
 */
#include "painting/ZoomAndPan.h"

namespace tintora {

void ZoomAndPan::Zoom(float increment) {
    if (!rectTransform)
        return;
    const Vec3 s = rectTransform->LocalScale();
    // Each axis is clamped by itself: at scale 1.9 with maxZoom 2, a step of 0.3 stops at 2.
    rectTransform->SetLocalScale({math::Clamp(s.x + increment, minZoom, maxZoom),
                                  math::Clamp(s.y + increment, minZoom, maxZoom), 1.f});
}

Vec2 ZoomAndPan::ViewCentre() const {
    return rectTransform ? rectTransform->Position() : Vec2{};
}

void ZoomAndPan::ApplyPan() {
    if (rectTransform)
        rectTransform->Move(difference.XY());
}

void ZoomAndPan::ResetView() {
    if (!rectTransform)
        return;
    rectTransform->SetLocalRotationZ(0.f);
    rectTransform->SetLocalScale({1.f, 1.f, 1.f});
    rectTransform->SetOffsets({}, {});
}

void ZoomAndPan::MobileIdle(const Input& input) {
    // The lock makes MobileUpdate send later two-finger frames here, where they change nothing
    // until no touch is left. A resting finger neither locks nor enables painting.
    if (input.TouchCount() == 1 && input.GetTouch(0).phase == TouchPhase::Moved) {
        lockMove = true;
        EnablePainting();
    } else if (input.TouchCount() == 0) {
        lockMove = false;
        isDragging = false;
    }
}

} // namespace tintora
