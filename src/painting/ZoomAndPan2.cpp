#include "painting/ZoomAndPan2.h"

#include "painting/BrushManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tintora {

namespace {
// Equal up to float rounding: relative 1e-6, or a few of the smallest floats near zero.
bool Approximately(float a, float b) {
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8.f * std::numeric_limits<float>::denorm_min());
    return std::abs(a - b) < tolerance;
}

// A screen aspect of 9:16 and narrower gets a taller view, so the picture's full width fits.
constexpr float PortraitAspect = 0.5625f;
constexpr float NarrowWidth = 11.24f;
constexpr float ResetSize = 10.f;
// Camera half-height at which the brushes paint at their authored radius.
constexpr float UnitPenSize = 10.f;
} // namespace

void ZoomAndPan2::Zoom(float increment, const Vec2* centre) {
    if (!mainCamera)
        return;
    const Vec2 before = centre ? mainCamera->ScreenToWorldPoint(*centre) : Vec2{};
    const float size = math::Clamp(mainCamera->orthographicSize - increment, minCameraSize, maxCameraSize);
    if (!Approximately(size, mainCamera->orthographicSize)) {
        mainCamera->orthographicSize = size;
        BrushManager::I().OnPenScale(size / UnitPenSize);
    }
    if (centre) {
        const Vec2 after = mainCamera->ScreenToWorldPoint(*centre);
        GameObject& cam = mainCamera->gameObject();
        cam.SetWorldPosition(cam.WorldPosition() + (before - after));
    }
}

void ZoomAndPan2::ApplyPan() {
    if (!mainCamera)
        return;
    const Vec2 from = mainCamera->ScreenToWorldPoint(origin.XY());
    const Vec2 to = mainCamera->ScreenToWorldPoint((origin + difference).XY());
    GameObject& cam = mainCamera->gameObject();
    cam.SetWorldPosition(cam.WorldPosition() + (from - to));
}

void ZoomAndPan2::ResetView() {
    if (!mainCamera)
        return;
    GameObject& cam = mainCamera->gameObject();
    cam.SetWorldPosition({0.f, defaultY});
    const float aspect = mainCamera->Aspect();
    mainCamera->orthographicSize = aspect > PortraitAspect ? ResetSize : NarrowWidth / aspect;
    // The brushes follow the new view, or strokes keep the width of the last picture's zoom.
    // A narrow screen's reset view is wider than any zoom; the brushes take the widest zoom's
    // scale there, the one its next zoom step settles at.
    BrushManager::I().OnPenScale(std::min(mainCamera->orthographicSize, maxCameraSize) / UnitPenSize);
}

void ZoomAndPan2::MobileIdle(const Input& input) {
    if (input.TouchCount() != 0)
        return;
    lockMove = false;
    isDragging = false;
    EnablePainting();
}

} // namespace tintora
