#pragma once
// 2-D affine transform of a scene object: position (z only orders drawing), rotation
// about z in degrees, scale. World values compose up the parent chain.

#include "engine/core/Math.h"

namespace tintora {

// Column-major 2-D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2D {
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;

    Vec2 Map(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 MapVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2D operator*(const Affine2D& o) const; // this after o
    Affine2D Inverted() const;
    static Affine2D TRS(Vec2 translation, float degrees, Vec2 scale);
};

struct TransformData {
    Vec3 localPosition;
    float localRotationZ = 0.f; // degrees, counter-clockwise
    Vec3 localScale{1.f, 1.f, 1.f};

    Affine2D LocalMatrix() const {
        return Affine2D::TRS(localPosition.XY(), localRotationZ, {localScale.x, localScale.y});
    }
};

} // namespace tintora
