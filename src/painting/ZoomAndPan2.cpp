#include "painting/ZoomAndPan2.h"

#include "engine/gfx/Renderer2D.h"
#include "painting/BrushManager.h"
#include "painting/PanBounds.h"
#include "painting/RotationSteps.h"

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

bool ZoomAndPan2::Resize(float size, const Vec2* centre) {
    const Vec2 before = centre ? mainCamera->ScreenToWorldPoint(*centre) : Vec2{};
    if (Approximately(size, mainCamera->orthographicSize))
        return false;
    mainCamera->orthographicSize = size;
    BrushManager::I().OnPenScale(size / UnitPenSize);
    if (centre)
        MoveCamera(before - mainCamera->ScreenToWorldPoint(*centre));
    return true;
}

void ZoomAndPan2::Zoom(float increment, const Vec2* centre) {
    if (!mainCamera)
        return;
    const float size = math::Clamp(mainCamera->orthographicSize - increment, minCameraSize, maxCameraSize);
    if (Resize(size, centre)) {
        if (increment != 0.f)
            StopFit();
        KeepPictureInView();
    }
}

void ZoomAndPan2::ZoomBy(float factor, Vec2 centre) {
    if (!mainCamera || !(factor > 0.f))
        return;
    const float size = math::Clamp(mainCamera->orthographicSize / factor, minCameraSize, maxCameraSize);
    if (factor != 1.f)
        StopFit();
    if (Resize(size, &centre))
        KeepPictureInView();
}

void ZoomAndPan2::ZoomNotches(float notches, Vec2 centre) {
    ZoomBy(std::pow(NotchFactor, notches), centre);
}

void ZoomAndPan2::WheelZoom(float notches, Vec2 at) {
    ZoomNotches(notches, at);
}

void ZoomAndPan2::RotateAbout(float degrees, Vec2 pivot) {
    if (!paintable || degrees == 0.f)
        return;
    StopFit();
    if (!mainCamera) {
        RotateObject(degrees);
        return;
    }
    // The picture point under the pivot turns with the picture; the camera follows it there.
    const Vec2 world = mainCamera->ScreenToWorldPoint(pivot);
    const Vec2 local = paintable->LocalToWorld().Inverted().Map(world);
    RotateObject(degrees);
    MoveCamera(paintable->LocalToWorld().Map(local) - world);
    KeepPictureInView();
}

void ZoomAndPan2::ApplyPan() {
    if (!mainCamera)
        return;
    if (difference.x == 0.f && difference.y == 0.f)
        return;
    StopFit();
    const Vec2 from = mainCamera->ScreenToWorldPoint(origin.XY());
    const Vec2 to = mainCamera->ScreenToWorldPoint((origin + difference).XY());
    MoveCamera(from - to);
    KeepPictureInView();
}

void ZoomAndPan2::MoveCamera(Vec2 worldDelta) {
    GameObject& cam = mainCamera->gameObject();
    cam.SetWorldPosition(cam.WorldPosition() + worldDelta);
}

Rect ZoomAndPan2::VisibleRect() const {
    if (visibleShape) {
        const Rect r = visibleShape->GetRect();
        if (r.width > 0.f && r.height > 0.f)
            return r;
    }
    if (!mainCamera)
        return {};
    return {0.f, 0.f, static_cast<float>(mainCamera->PixelWidth()),
            static_cast<float>(mainCamera->PixelHeight())};
}

Vec2 ZoomAndPan2::ViewCentre() const {
    return VisibleRect().center();
}

void ZoomAndPan2::KeepPictureInView() {
    if (!paintable || !mainCamera)
        return;
    const Ref<Renderer2D> picture = paintable->GetComponent<Renderer2D>();
    if (!picture)
        return;
    const Rect b = picture->LocalBounds();
    const Affine2D toWorld = paintable->LocalToWorld();
    PanBounds::Quad quad;
    const Vec2 corners[] = {{b.x, b.y}, {b.xMax(), b.y}, {b.xMax(), b.yMax()}, {b.x, b.yMax()}};
    for (int i = 0; i < 4; ++i)
        quad[static_cast<size_t>(i)] = mainCamera->WorldToScreenPoint(toWorld.Map(corners[i]));
    const Vec2 shift = PanBounds::Correction(quad, VisibleRect());
    if (shift.x == 0.f && shift.y == 0.f)
        return;
    // The picture moves by `shift` on screen when the camera moves the other way.
    const Vec2 at = VisibleRect().center();
    MoveCamera(mainCamera->ScreenToWorldPoint(at) - mainCamera->ScreenToWorldPoint(at + shift));
}

void ZoomAndPan2::FitView() {
    if (!mainCamera)
        return;
    StopFit();
    const Vec2 fromPosition = mainCamera->gameObject().WorldPosition();
    const float fromSize = mainCamera->orthographicSize;
    const Vec2 toPosition = fitView ? fitView->gameObject().WorldPosition() : Vec2{0.f, defaultY};
    float toSize = ResetSize;
    if (fitView)
        toSize = fitView->orthographicSize;
    else if (mainCamera->Aspect() <= PortraitAspect)
        toSize = NarrowWidth / mainCamera->Aspect();
    toSize = math::Clamp(toSize, minCameraSize, maxCameraSize);
    // The short way round.
    const float fromRotation = PictureRotation();
    if (paintable)
        paintable->transform().localRotationZ = fromRotation;
    auto step = [this, fromPosition, fromSize, toPosition, toSize, fromRotation](float t) {
        mainCamera->gameObject().SetWorldPosition(Vec2::Lerp(fromPosition, toPosition, t));
        // Even in scale: the same zoom ratio every moment, as the wheel's steps.
        const float size = t >= 1.f ? toSize : fromSize * std::pow(toSize / fromSize, t);
        if (!Approximately(size, mainCamera->orthographicSize)) {
            mainCamera->orthographicSize = size;
            BrushManager::I().OnPenScale(size / UnitPenSize);
        }
        if (paintable)
            paintable->transform().localRotationZ = fromRotation * (1.f - t);
    };
    fit = Tweens::To(this, 0.f, 1.f, fitSeconds, step);
    fit->SetEase(Ease::InOutQuad).SetUpdate(true).OnComplete([this] { fit.reset(); });
}

bool ZoomAndPan2::IsFitting() const {
    return fit && fit->IsActive();
}

void ZoomAndPan2::StopFit() {
    if (fit) {
        fit->Kill();
        fit.reset();
    }
}

void ZoomAndPan2::ResetView() {
    if (!mainCamera)
        return;
    StopFit();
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

void ZoomAndPan2::OnDestroy() {
    StopFit();
    ViewNavigation::OnDestroy();
}

} // namespace tintora
