#pragma once
// DecalCommand: one stamp of a decal brush, in world space. The layer maps it into its own
// pixels through the transform and bounds of its object (PaintableTexture::WorldToPixel),
// so the same command lands in the same place on layers of any resolution.
//
// localMaskTexture multiplies the coverage; it is stretched over the whole layer (so a
// mask the layer's size lines up pixel for pixel). localMaskChannel weighs its channels
// (r, g, b, a): the channel with the largest weight is read, (0, 0, 0, 1) selects alpha;
// an alpha-8 mask always reads its one channel. Main thread only.

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/gfx/Color.h"
#include "engine/gfx/Texture2D.h"
#include "engine/paint/DecalBlendMode.h"
#include "engine/paint/PaintCommand.h"

#include <cstdint>

namespace tintora {

class DecalCommand : public PaintCommand {
public:
    // Centre of the stamp (world units; z is ignored).
    Vec3 position;
    // Half the side of the decal's square, world units.
    float radius = 0.5f;
    // Rotation of the decal about z, degrees counter-clockwise.
    float angle = 0.f;

    Color color = Color::White();
    float opacity = 1.f;
    // Round shape only (no shape texture): part of the radius at full strength.
    float hardness = 1.f;
    DecalBlendMode blendMode = DecalBlendMode::Normal;
    // Alpha defines the stamp's shape over its square; empty = round.
    Ref<Texture2D> shape;
    // Texture tiled over the whole picture in its uv (0..1): uv * tilingScale + tilingOffset.
    Ref<Texture2D> tileTexture;
    Vec2 tilingOffset{0.f, 0.f};
    Vec2 tilingScale{1.f, 1.f};
    // Paper grain strength of dry media (PaperGrain), 0 = none.
    float grain = 0.f;

    Ref<Texture2D> localMaskTexture;
    Color localMaskChannel{0.f, 0.f, 0.f, 1.f};

    // Whoever sets localMaskTexture fits tilingScale and tilingOffset so that the tile
    // texture spans the mask's bounds once (a gradient fill of one region).
    bool fitTileToMask = false;

    // Low-opacity stamps of one stroke (strokeId, from the stroke that made it) build up in
    // 16 bits before they are rounded to the layer (StrokeBuildUp). 0 = no stroke.
    bool preciseBuildUp = false;
    std::uint64_t strokeId = 0;

    // Smudge drags paint from the previous stamp of the stroke into this one.
    bool hasPreviousPosition = false;
    Vec3 previousPosition;
};

} // namespace tintora
