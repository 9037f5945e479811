/*
 * Converts a screen shape's opposite corners to world units and derives one uniform scale from
 * them; ApplyTo then writes the stored result onto an object.
 */
#include "painting/ShapeFit.h"

namespace tintora {

namespace {
float Reciprocal(float v) {
    return v == 0.f ? 0.f : 1.f / v;
}
float Divide(float a, float b) {
    return b == 0.f ? 0.f : a / b;
}
} // namespace

ShapeFit ShapeFit::Compute(const Camera& camera, const ScreenShape& shape, PixelSize size) {
    const Vec3 c0 = shape.corners[0];
    const Vec3 c2 = shape.corners[2];
    // Subtracting the mapped screen origin cancels the camera's position, leaving an extent.
    const Vec2 w =
        camera.ScreenToWorldPoint({c2.x - c0.x, c2.y - c0.y}) - camera.ScreenToWorldPoint({0.f, 0.f});

    ShapeFit fit;
    fit.scale = w.y * Reciprocal(static_cast<float>(size.y));
    const float aspect = Divide(static_cast<float>(size.x), static_cast<float>(size.y));
    if (aspect > 0.f) {
        // Example: size 200x100 in a 1x1 world shape starts at scale 0.01; aspect 2 exceeds 1, so
        // it halves to 0.005 and the width fits.
        const float rectAspect = Divide(w.x, w.y);
        if (aspect > rectAspect)
            fit.scale = fit.scale * rectAspect / aspect;
    }
    fit.worldPosition = camera.ScreenToWorldPoint({(c0.x + c2.x) / 2.f, (c0.y + c2.y) / 2.f});
    fit.worldRotationZ = camera.gameObject().WorldRotationZ();
    return fit;
}

void ShapeFit::ApplyTo(GameObject& object) const {
    object.SetWorldPosition(worldPosition);
    const float parentRotation = object.Parent() ? object.Parent()->WorldRotationZ() : 0.f;
    object.transform().localRotationZ = worldRotationZ - parentRotation;
    object.transform().localScale = {scale, scale, 1.f};
}

} // namespace tintora
