#pragma once
// RotationSteps: the angles the picture's rotation settles on. Angles are degrees,
// counter-clockwise; any value is taken modulo 360.
//   Normalized  the same turn in (-180, 180]
//   Snapped     the nearest right angle (0, 90, 180, 270) when within SnapDegrees of it,
//               else the angle unchanged, as a gesture's end leaves it
//   NextStep    the next multiple of StepDegrees in the direction given (+1 counter-clockwise,
//               -1 clockwise), from an angle on the grid or between two of its lines
// Pure functions.

namespace tintora {

struct RotationSteps {
    static constexpr float SnapDegrees = 5.f;
    static constexpr float StepDegrees = 15.f;

    static float Normalized(float degrees);
    static float Snapped(float degrees);
    static float NextStep(float degrees, int direction);
};

} // namespace tintora
