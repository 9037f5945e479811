#pragma once
// Loading of textures and sprites from the app's resources (see engine/core/Resources.h).
// Results are cached per context by resource path, so every caller shares one object
// (destroying it makes the next load read the file again). Main thread only.

#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"

#include <string>

namespace tintora {

struct ResourceLoader {
    // A PNG or JPEG texture; empty when missing or undecodable (logged).
    static Ref<Texture2D> LoadTexture(const std::string& path);
    // A sprite over a whole PNG/JPEG texture, pivot at the centre, or a vector sprite from
    // an SVG file (tried first when both exist, so vector pictures stay sharp).
    static Ref<Sprite> LoadSprite(const std::string& path, float pixelsPerUnit = 100.f);
    static bool LoadText(const std::string& path, const std::string& extension, std::string& out);
};

} // namespace tintora
