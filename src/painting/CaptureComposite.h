#pragma once
// The capture's fast path: a saved painting and an outline raster of the same size composed
// straight into an opaque image (paper, then paint, then outline, each over what is below
// with its straight alpha), rows in the textures' order. Drawing the two through the
// capture camera gives the same pixels within rounding, but takes several times as long:
// publishing waits on it.

#include "engine/gfx/Texture2D.h"

#include <cstdint>

namespace tintora {

struct CaptureComposite {
    // Whether Compose and ComposeRow take these two (RGBA32 textures of one size).
    static bool Composable(const Texture2D& paint, const Texture2D& outline);
    // An RGB24 texture; empty when not Composable. Rows are composed on a few threads.
    static Ref<Texture2D> Compose(const Texture2D& paint, const Texture2D& outline, Color32 paper);
    // Row `row` (in the textures' order) as `width` RGBX pixels into `out`, the X byte
    // meaningless: what a JPEG encoder reads without a copy.
    static void ComposeRow(const Texture2D& paint, const Texture2D& outline, int row, Color32 paper,
                           std::uint8_t* out);
};

} // namespace tintora
