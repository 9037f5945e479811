#pragma once
// Orthographic camera: sees a box of half-height `orthographicSize` world units around its
// object's position, rotated with the object about z. Screen space is pixels of the
// target (a render texture, or the view it is shown in) with the origin at the bottom
// left and y up.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Color.h"
#include "engine/gfx/RenderTexture.h"

namespace tintora {

class Camera : public Component {
public:
    float orthographicSize = 5.f;
    Color backgroundColor{0.95f, 0.95f, 0.97f, 1.f};
    bool clearToBackground = true;
    // Renderers whose layer bit is in the mask are drawn.
    int cullingMask = ~0;
    // Order among cameras drawing into the same view (lower first).
    float depth = 0.f;
    Ref<RenderTexture> targetTexture;

    // Pixel size of what the camera draws into: the target texture, else the view size set
    // by the widget showing it (SetViewSize).
    int PixelWidth() const;
    int PixelHeight() const;
    void SetViewSize(int width, int height);
    float Aspect() const;

    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(Vec2 world) const;
    // World to target pixels (y up).
    Affine2D WorldToScreenMatrix() const;
    float PixelsPerWorldUnit() const;

    // Draws the current scene into the target texture (no-op without one).
    void Render();

private:
    int viewWidth = 1080;
    int viewHeight = 1920;
};

} // namespace tintora
