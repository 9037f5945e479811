#include "painting/RotationSteps.h"

#include <cmath>

namespace tintora {

namespace {
constexpr float RightAngle = 90.f;
// An angle this close to a grid line counts as on it (float sums of 15-degree steps).
constexpr float OnLine = 1e-3f;
} // namespace

float RotationSteps::Normalized(float degrees) {
    float a = std::fmod(degrees, 360.f);
    if (a <= -180.f)
        a += 360.f;
    else if (a > 180.f)
        a -= 360.f;
    return a;
}

float RotationSteps::Snapped(float degrees) {
    const float a = Normalized(degrees);
    const float nearest = std::round(a / RightAngle) * RightAngle;
    return std::abs(a - nearest) <= SnapDegrees ? Normalized(nearest) : a;
}

float RotationSteps::NextStep(float degrees, int direction) {
    const float a = Normalized(degrees) / StepDegrees;
    const float line = std::round(a);
    float next;
    if (std::abs(a - line) * StepDegrees <= OnLine)
        next = line + (direction > 0 ? 1.f : -1.f);
    else
        next = direction > 0 ? std::ceil(a) : std::floor(a);
    return Normalized(next * StepDegrees);
}

} // namespace tintora
