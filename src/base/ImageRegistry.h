#pragma once
// Stable names for the images the app loads from its resources, so that an image reference
// written to a saved record resolves to the same image in a later run.
//
// An image's stable id is derived from its kind and resource path alone (a 31-bit FNV-1a
// hash), so it is the same in every run and on every machine. Images become known when they
// are loaded through LoadTexture/LoadSprite (the configuration-asset loader does so for every
// image an asset names); an id resolves only to an image known in this run, anything else
// reads as no image. Images made at run time have no stable id (0). State lives in the current
// app context. Main thread only.

#include "engine/core/Object.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"

#include <string>

namespace tintora {

enum class ImageKind { Texture, Sprite };

class ImageRegistry {
public:
    // The texture or sprite at a resource path (shared with ResourceLoader's cache), now known
    // under its stable id; empty when the resource is missing or empty path.
    static Ref<Texture2D> LoadTexture(const std::string& path);
    static Ref<Sprite> LoadSprite(const std::string& path);

    // The id an image of this kind at this path has in every run; never 0.
    static int IdFor(ImageKind kind, const std::string& path);

    // Stable id of a known, live image; 0 for none, a destroyed or a run-time image.
    static int StableId(const Ref<Texture2D>& texture);
    static int StableId(const Ref<Sprite>& sprite);
    // Resource path of a known, live image; empty otherwise.
    static std::string StablePath(const Ref<Texture2D>& texture);
    static std::string StablePath(const Ref<Sprite>& sprite);

    // The image a stable id names, loading it again when it was destroyed; empty when the id
    // is 0, unknown in this run, of the other kind or its resource is gone.
    static Ref<Texture2D> ResolveTexture(int id);
    static Ref<Sprite> ResolveSprite(int id);
};

} // namespace tintora
