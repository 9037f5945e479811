#pragma once
// PaintDab: one decal stamp resolved into a layer's pixel space, the plain-data input of
// DabRasterizer. Built from a DecalCommand by PaintableTexture; benchmarks and tests may
// build one directly.
//
// Geometry: pixel (i, j) covers [i, i + 1) x [j, j + 1), its centre at (i + 0.5, j + 0.5).
// A pixel's offset (dx, dy) from the centre maps to the decal's own square by
//   u = a * dx + c * dy,   v = b * dx + d * dy;
// the decal covers |u| <= 1 and |v| <= 1 (with a shape texture) or u^2 + v^2 <= 1 (the
// built-in round shape). Texture views borrow pixels owned elsewhere for the call.

#include "engine/core/Math.h"
#include "engine/gfx/Color.h"
#include "engine/paint/DecalBlendMode.h"

#include <cstdint>

namespace tintora {

// Read-only view of an 8-bit texture (rows bottom-up). `channel` is the byte within a pixel
// read by a single-channel lookup (the alpha of an RGBA or alpha-8 texture).
struct PixelView {
    const std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int bytesPerPixel = 4;
    int channel = 3;

    bool IsValid() const { return pixels && width > 0 && height > 0; }
};

struct PaintDab {
    float centerX = 0.f;
    float centerY = 0.f;
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f;

    // Straight-alpha colour; with a tile texture it tints the texture's own colours.
    Color32 color{255, 255, 255, 255};
    float opacity = 1.f;
    // Round shape only: the fraction of the radius painted at full strength; the rest
    // fades linearly to the rim.
    float hardness = 1.f;
    DecalBlendMode blendMode = DecalBlendMode::Normal;

    // Alpha of the shape over the decal's square; empty = the round shape.
    PixelView shape;
    // Texture tiled over the whole layer: layer uv (0..1) * tilingScale + tilingOffset.
    PixelView tile;
    Vec2 tilingOffset{0.f, 0.f};
    Vec2 tilingScale{1.f, 1.f};
    // Coverage multiplier stretched over the whole layer (nearest texel); empty = none.
    PixelView mask;
    // Paper grain tiled over the layer's pixels (PaperGrain); empty = none.
    PixelView grain;

    // Smudge: where this dab takes its paint from, as a pixel offset back along the stroke
    // (the previous dab's centre minus this one's). No previous dab = nothing to drag.
    bool hasSmudgeSource = false;
    int smudgeOffsetX = 0;
    int smudgeOffsetY = 0;

    // Normal blend of a plain colour only: build the stroke up in a 16-bit wet layer
    // (StrokeBuildUp) keyed by strokeId, instead of rounding every stamp to 8 bits.
    bool preciseBuildUp = false;
    std::uint64_t strokeId = 0;

    // Pixel box that holds the decal, unclipped; computed from the geometry.
    RectInt Bounds(bool roundShape) const;
};

} // namespace tintora
