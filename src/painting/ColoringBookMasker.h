#pragma once
// ColoringBookMasker: keeps every brush stroke inside the line-art region where it lands.
//
// It turns the colouring surface's outline raster (the ColoringBook on this object or a
// parent) into a region map (RegionMap: segments of the SegmentBuilder, grown `feather`
// pixels into the lines) whenever the raster object changes, and intercepts every command
// of the paint layer `textureToMask` before it is applied: a decal command whose position
// falls on a line pixel is removed, any other decal command gets the mask of its region as
// local mask (alpha channel), so the engine paints only inside that region. Other commands,
// and every command before a region map exists, pass through unmasked.
//
// Masks are made on demand, one per painted region, shared by every stroke owner painting
// there, and released (texture destroyed, entry dropped) once a second of game time passes
// without a command or a stroke start of one of its owners. With SegmentFirstUnderFinger a
// stroke keeps the region of its first masked command, so a stroke that wanders over a line
// keeps painting its first region only, and the owner's next stroke takes the region where
// it lands (holding on to the old region for a second made a quick second bucket tap in
// another region paint nothing); with SegmentCurrentlyUnderFinger each command takes the
// region under its own position.
//
// Gaps in the lines are closed while the region map is built (GapSettings): by default at
// the width scaled to the outline's size when the "Close gaps in lines" preference is on
// (it is unless set to 0); SetCloseGaps and SetGapWidth override both. A change of either
// rebuilds the map on the next check. The first command of a stroke (or a tap) on a line
// pixel takes the nearest region within the line's half-width plus two pixels instead of
// being dropped, so thick lines have no dead zones; later commands on lines are dropped.
//
// A command that asks for it (DecalCommand::fitTileToMask, the bucket with a gradient) gets
// its tile texture stretched over its region's bounds, so a gradient fill spans the region
// once instead of repeating across a big one.
//
// A new region map releases every mask made for the previous one: their region numbers
// and pixels belong to another picture.
//
// Disabled, the masker lets commands through unmasked and its masks do not age. Relies on
// the paint layer raising its add-command event synchronously. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/Texture2D.h"
#include "engine/paint/PaintCommand.h"
#include "painting/RegionMap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tintora {

class DecalCommand;
class PaintableTexture;

enum class UseType : std::int32_t {
    // A stroke keeps the region where it first landed.
    SegmentFirstUnderFinger = 0,
    // Every command takes the region under its own position.
    SegmentCurrentlyUnderFinger = 1,
};

// One region's mask: alpha 255 inside region Seg, 0 elsewhere, the region map's size.
struct Mask {
    float Age = 0.f; // seconds since last used
    Ref<Texture2D> Tex;
    int Seg = -1; // -1 once released
    std::vector<Ref<Object>> Owners;

    bool HasOwner(const Ref<Object>& owner) const;
    void AddOwner(const Ref<Object>& owner);
    void RemoveOwner(const Ref<Object>& owner);
};

class ColoringBookMasker : public Component {
public:
    static constexpr float DefaultOutlineThreshold = 0.75f;
    static constexpr int DefaultFeather = 1;
    // Seconds without use after which a mask is released.
    static constexpr float MaskLifetime = 1.f;

    float OutlineThreshold() const { return outlineThreshold; }
    void SetOutlineThreshold(float value) { outlineThreshold = value; }
    const Ref<SpriteRenderer>& SpriteToPaint() const { return spriteToPaint; }
    void SetSpriteToPaint(const Ref<SpriteRenderer>& value) { spriteToPaint = value; }
    const Ref<PaintableTexture>& TextureToMask() const { return textureToMask; }
    // Moves the add-command subscription to the new layer while enabled.
    void SetTextureToMask(const Ref<PaintableTexture>& value);
    int Feather() const { return feather; }
    void SetFeather(int value) { feather = value; }
    // Gap width in pixels, or DefaultGapWidth for the default of the outline's size.
    static constexpr int DefaultGapWidth = -1;
    int GapWidth() const { return gapWidth; }
    void SetGapWidth(int value) { gapWidth = value; }
    // Unset: the preference decides.
    std::optional<bool> CloseGaps() const { return closeGaps; }
    void SetCloseGaps(std::optional<bool> value) { closeGaps = value; }
    // The settings a build of a width x height outline uses now.
    GapSettings GapsFor(int width, int height) const;
    // The settings the current region map was built with.
    GapSettings BuiltGaps() const { return builtGaps; }
    UseType Use() const { return use; }
    void SetUse(UseType value) { use = value; }

    // Rebuilds the region map when the surface's outline raster is another object than the
    // one the map was built from, or the gap settings changed. Runs at start and every frame while enabled.
    void CheckMask();
    // Region id at a pixel of the map; 0 on lines and outside the map.
    int GetSegment(int x, int y) const { return regions.GetSegment(x, y); }
    const RegionMap& Regions() const { return regions; }
    const Ref<Texture2D>& MaskedTexture() const { return maskedTexture; }

    // The mask for a command of `owner` in region `segment`, made when needed. The
    // reference stays valid until the mask is released.
    Mask& GetMask(const Ref<Object>& owner, int segment);
    Mask& CreateMask(int segment, const Ref<Object>& owner);
    void ReplaceMask(Mask& mask, int segment);
    void ApplyMask(DecalCommand& command, int segment);
    // Stretches the command's tile texture over the bounds of region `segment`.
    void FitTileToRegion(DecalCommand& command, int segment) const;
    // Live masks, oldest first.
    const std::vector<std::unique_ptr<Mask>>& Masks() const { return masks; }

    void HandleBeginPainting(const Ref<Object>& owner);
    void HandleAddCommand(PaintCommand& command);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void Subscribe();
    void Unsubscribe();
    void ReleaseAllMasks();
    bool TakeStrokeStart(const Ref<Object>& owner);

    float outlineThreshold = DefaultOutlineThreshold;
    Ref<SpriteRenderer> spriteToPaint;
    Ref<PaintableTexture> textureToMask;
    int feather = DefaultFeather;
    UseType use = UseType::SegmentFirstUnderFinger;
    int gapWidth = DefaultGapWidth;
    std::optional<bool> closeGaps;

    RegionMap regions;
    GapSettings builtGaps;
    static constexpr std::size_t MaxStartingOwners = 16;
    std::vector<Ref<Object>> startingOwners; // began a stroke, no command seen yet
    std::vector<std::unique_ptr<Mask>> masks;
    Ref<Texture2D> maskedTexture;

    Ref<PaintableTexture> subscribedTexture;
    Event<PaintCommand&>::Token addCommandToken = 0;
    Event<const Ref<Object>&>::Token beginPaintingToken = 0;
    bool subscribed = false;
};

} // namespace tintora
