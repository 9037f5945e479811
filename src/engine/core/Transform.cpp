/*
 * Composes, inverts and builds 2-D affine maps, with the right-hand operand of a product applied
 * first.
 */
#include "engine/core/Transform.h"

#include <cmath>

namespace tintora {

Affine2D Affine2D::operator*(const Affine2D& o) const {
    Affine2D r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    return r;
}

Affine2D Affine2D::Inverted() const {
    const float det = a * d - b * c;
    // A map that flattens the plane has no inverse; the identity is returned instead.
    if (det == 0.f)
        return {};
    const float inv = 1.f / det;
    Affine2D r;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // Undoes the translation after the linear part: scale 2 with tx 6 gives 0.5 and -3.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Affine2D Affine2D::TRS(Vec2 t, float degrees, Vec2 s) {
    const float rad = degrees * math::Deg2Rad;
    const float cs = std::cos(rad);
    const float sn = std::sin(rad);
    Affine2D r;
    // Scale acts before rotation: (1, 0) scaled by 2 and turned 90 degrees becomes (0, 2).
    r.a = cs * s.x;
    r.b = sn * s.x;
    r.c = -sn * s.y;
    r.d = cs * s.y;
    r.tx = t.x;
    r.ty = t.y;
    return r;
}

} // namespace tintora
