/*
 * Turns the pointer's movement since the last held frame into the decal's angle.
 */
#include "painting/PaintDirect.h"

#include "painting/PrimaryPointer.h"

#include <cmath>

namespace tintora {

void PaintDirect::Update() {
    const PrimaryPointer pointer = PrimaryPointer::Read();
    if (!pointer.held)
        return;
    const Vec2 delta = pointer.position - previousMousePosition;
    if (delta.SqrMagnitude() >= 1e-10f && decal) {
        // Adding 360 keeps fmod's argument from going negative; with offset 90, a leftward move
        // gives 630, then 270, then -90.
        float angle = std::fmod(std::atan2(delta.y, delta.x) * math::Rad2Deg + offsetAngle + 360.f, 360.f);
        if (angle > 180.f)
            angle -= 360.f;
        decal->angle = angle;
    }
    previousMousePosition = pointer.position;
}

} // namespace tintora
