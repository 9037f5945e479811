#pragma once
// PaintDirect: turns a decal brush to follow the direction of the stroke, for shapes that
// have a grain or bristles along one axis. Each frame the primary pointer (first touch, else
// the left mouse button) is held and has moved, the decal's angle becomes the direction of
// the movement plus offsetAngle, in (-180, 180] degrees. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/paint/DecalBrush.h"

namespace tintora {

class PaintDirect : public Component {
public:
    Ref<DecalBrush> decal;
    // Screen pixels.
    Vec2 previousMousePosition;
    float offsetAngle = 90.f;

    void Update() override;
};

} // namespace tintora
