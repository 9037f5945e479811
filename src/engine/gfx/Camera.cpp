/*
 * Maps between world and pixel coordinates for an orthographic camera and draws the scene into its
 * target texture. Sizes come from that texture when there is one, otherwise from the view size,
 * and both point conversions share one matrix.
 */
#include "engine/gfx/Camera.h"

#include "engine/core/AppContext.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/SceneRenderer.h"

#include <QPainter>

namespace tintora {

int Camera::PixelWidth() const {
    return targetTexture ? targetTexture->Width() : viewWidth;
}
int Camera::PixelHeight() const {
    return targetTexture ? targetTexture->Height() : viewHeight;
}

void Camera::SetViewSize(int width, int height) {
    // At least 1, so Aspect does not divide by a zero view height.
    viewWidth = width > 0 ? width : 1;
    viewHeight = height > 0 ? height : 1;
}

float Camera::Aspect() const {
    return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

float Camera::PixelsPerWorldUnit() const {
    // The orthographic size is half the visible height: 5 units on 1000 pixels gives 100 pixels
    // per unit.
    return PixelHeight() / (2.f * orthographicSize);
}

Affine2D Camera::WorldToScreenMatrix() const {
    const GameObject& o = gameObject();
    const Affine2D cameraToWorld = Affine2D::TRS(o.WorldPosition(), o.WorldRotationZ(), {1.f, 1.f});
    const float k = PixelsPerWorldUnit();
    const Affine2D toPixels = Affine2D{k, 0.f, 0.f, k, PixelWidth() * 0.5f, PixelHeight() * 0.5f};
    // World goes to camera space first, then to pixels: with the camera at x 2, 100 pixels per
    // unit and width 800, world x 3 lands on 500.
    return toPixels * cameraToWorld.Inverted();
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
    return WorldToScreenMatrix().Map(world);
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
    return WorldToScreenMatrix().Inverted().Map(screen);
}

void Camera::Render() {
    if (!targetTexture)
        return;
    QPainter painter(&targetTexture->Image());
    SceneRenderer::Render(AppContext::Current().GetScene(), *this, painter, targetTexture->Width(),
                          targetTexture->Height());
}

} // namespace tintora
