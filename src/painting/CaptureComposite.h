#pragma once
// The capture's fast path: a saved painting and an outline raster of the same size composed
// straight into an opaque RGB image (paper, then paint, then outline, each over what is
// below with its straight alpha), rows in the textures' order. Drawing the two through the
// capture camera gives the same pixels, but takes several times as long: publishing waits
// on it. Rows are composed on a few threads.

#include "engine/gfx/Texture2D.h"

namespace tintora {

struct CaptureComposite {
    // Empty when the two are not RGBA32 textures of one size (the camera path takes those).
    static Ref<Texture2D> Compose(const Texture2D& paint, const Texture2D& outline, Color32 paper);
};

} // namespace tintora
