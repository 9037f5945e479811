#include "engine/paint/PaintDab.h"

#include <cmath>

namespace tintora {

RectInt PaintDab::Bounds(bool roundShape) const {
    const float det = a * d - b * c;
    if (det == 0.f || !std::isfinite(det))
        return {};
    const float inv = 1.f / std::fabs(det);
    // Half extents of the decal in pixels: of its ellipse, or of its square's corners.
    const float ex = roundShape ? std::sqrt(d * d + c * c) * inv : (std::fabs(d) + std::fabs(c)) * inv;
    const float ey = roundShape ? std::sqrt(b * b + a * a) * inv : (std::fabs(b) + std::fabs(a)) * inv;
    const double x0 = std::floor(double(centerX) - ex), x1 = std::ceil(double(centerX) + ex);
    const double y0 = std::floor(double(centerY) - ey), y1 = std::ceil(double(centerY) + ey);
    // Far-off or huge dabs are clamped well outside any layer rather than overflowing.
    constexpr double limit = 1 << 28;
    auto clampd = [&](double v) { return v < -limit ? -limit : (v > limit ? limit : v); };
    const int ix0 = static_cast<int>(clampd(x0)), ix1 = static_cast<int>(clampd(x1));
    const int iy0 = static_cast<int>(clampd(y0)), iy1 = static_cast<int>(clampd(y1));
    return {ix0, iy0, ix1 - ix0, iy1 - iy0};
}

} // namespace tintora
