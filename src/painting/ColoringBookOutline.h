#pragma once
// ColoringBookOutline: marks a sprite renderer below the colouring surface as line art and
// draws its coverage into the surface's outline raster. The raster samples the picture
// renderer's rectangle pixel by pixel; every outline sprite adds its alpha where it overlaps,
// and overlapping outlines combine as 1 - (1 - a1)(1 - a2).
//
// A vector outline sprite is rasterised once at its own pixel size and the copy reused
// while the sprite stays the same; the copy belongs to this component and dies with it.
// Main thread only.

#include "engine/core/Component.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/Texture2D.h"
#include "painting/PixelSize.h"

#include <cstdint>

namespace tintora {

class ColoringBookOutline : public Component {
public:
    // Adds this object's sprite coverage, as seen from `target` (the picture renderer), into
    // `alpha`: size.x * size.y bytes, row-major, bottom row first. Pixel (x, y) samples the
    // sprite (bilinear) where the centre of that pixel of target's rectangle falls, at
    // ((x + 0.5) / size.x, (y + 0.5) / size.y); pixels whose sample falls outside the sprite
    // (0 <= uv < 1) are left as they are. Nothing happens without a renderer or a sprite.
    //
    // Centres, not corners: sampled at pixel corners, a raster the outline's own size would
    // be the outline averaged over 2 x 2 texels, and a one-pixel line of full alpha would
    // come out as two pixels of half alpha, open at the masker's threshold, so regions the
    // picture shows closed would leak into each other.
    void Apply(const SpriteRenderer& target, std::uint8_t* alpha, PixelSize size);

protected:
    void OnDestroy() override;

private:
    // A texture whose alpha can be read: the sprite's own texture, or the cached raster of a
    // vector sprite.
    const Texture2D* ReadableTexture(const Ref<Sprite>& sprite);

    Ref<Texture2D> cachedReadableTexture;
    Ref<Sprite> cachedSourceTexture; // the vector sprite the copy was made from
};

} // namespace tintora
