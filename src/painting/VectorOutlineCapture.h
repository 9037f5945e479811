#pragma once
// VectorOutlineCapture: rasterises a vector outline once per picture through the painting
// scene's svg camera, which sees only the vector sprite on its layer. The camera frames
// `size` pixels at 100 pixels per world unit; the sprite is centred in the frame and scaled
// to fit it, keeping its aspect (an SVG's own units say nothing about the page it was drawn
// for). Used by the painting session and by the region authoring check, so both count
// regions on the same raster. Main thread only.

#include "engine/gfx/Camera.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/Texture2D.h"

namespace tintora {

struct VectorOutlineCapture {
    static constexpr int DefaultSize = 2048;

    // Fits `vector` into the camera's frame, renders the camera once into a new size x size
    // RGBA texture on a transparent background (its alpha is the line coverage). Afterwards
    // the camera's background is opaque white and its previous target is restored.
    static Ref<Texture2D> Render(Camera& camera, SpriteRenderer& vector, int size = DefaultSize);
    // The local scale that makes a sprite of `worldSize` fit a square of `side` world units.
    static float FitScale(Vec2 worldSize, float side);
};

} // namespace tintora
