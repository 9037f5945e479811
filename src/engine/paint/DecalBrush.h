#pragma once
// DecalBrush: a brush that paints stamps of a decal. It turns a position on the stroke into
// a DecalCommand carrying its parameters; PaintableSprite spaces the stamps along the path
// (every spacing x radius world units, so a fast movement leaves no gap).
//
// Exactly one brush paints at a time: the most recently enabled one that is active and
// enabled (Active()); deactivating a brush's object takes it out of the running.
// Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/gfx/Color.h"
#include "engine/gfx/Texture2D.h"
#include "engine/paint/DecalBlendMode.h"
#include "engine/paint/DecalCommand.h"
#include "engine/paint/DecalJitter.h"

namespace tintora {

struct DecalBrushSettings;

class DecalBrush : public Component {
public:
    Color color = Color::White();
    Ref<Texture2D> tileTexture;
    Vec2 tilingOffset{0.f, 0.f};
    Vec2 tilingScale{1.f, 1.f};
    // Half the side of the decal's square, world units.
    float radius = 0.5f;
    // Degrees counter-clockwise.
    float angle = 0.f;
    Ref<Texture2D> shape;
    float hardness = 1.f;
    float opacity = 1.f;
    // Distance between stamps as a fraction of the radius (at least 0.01).
    float spacing = 0.25f;
    DecalBlendMode blendMode = DecalBlendMode::Normal;
    // Per-stamp scatter, size, opacity and angle randomness (none by default).
    DecalJitter jitter;
    // Paper grain strength (PaperGrain), 0 = none.
    float grain = 0.f;
    // The tile texture spans the stamp's mask once (the handler that masks the stamp fits
    // tilingScale and tilingOffset to the mask's bounds) instead of tiling over the picture.
    bool fitTileToMask = false;
    // Build each stroke up in 16 bits (StrokeBuildUp): for faint, heavily overlapping stamps.
    bool preciseBuildUp = false;

    static Ref<DecalBrush> Active();

    // A command stamping this brush at `position` (world units).
    DecalCommand CreateCommand(Vec3 position) const;
    // World distance between two stamps.
    float StampDistance() const;

    // Takes every parameter from `settings`; textures are loaded from resources (a missing
    // one is logged and left empty). An unknown blend mode keeps the current one.
    void ApplySettings(const DecalBrushSettings& settings);
    // The parameters as they stand, textures as their resource names (GetName(); a texture
    // that was not loaded from resources has none).
    DecalBrushSettings Settings() const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace tintora
