#pragma once
// ColorReader: the eyedropper. While it is active and enabled, every frame in which the
// primary pointer (the first touch, else the mouse's left button) is down, it raises
// OnColorRead with the colour the user sees under the pointer: the scene drawn through the
// camera at that one pixel, background included, so always opaque. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Color.h"

#include <QImage>

namespace tintora {

class ColorReader : public Component {
public:
    // The scene's first active camera when unset.
    Ref<Camera> camera;
    Event<const Color&> OnColorRead;

    // The colour of screen pixel `screen` (bottom-left origin) as drawn through `camera`.
    static Color ColorAt(Camera& camera, Vec2 screen);
    // The `size` x `size` screen pixels centred on `screen`'s pixel (a loupe's view), as drawn
    // through `camera`, top row first; outside the view transparent.
    static QImage AreaAt(Camera& camera, Vec2 screen, int size);
    // The camera it reads through: `camera`, else the scene's first active one (may be null).
    Camera* ReadingCamera() const;

    void Update() override;
};

} // namespace tintora
