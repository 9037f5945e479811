/*
 * Looks up pictures and text by resource path and turns the pictures into shared textures and
 * sprites. A picture load tries the cache first, then finds, reads and decodes a file, and stores
 * the result only on success, so a failed path is tried again next time. Raster sprites are built
 * on LoadTexture and share its cached texture.
 */
#include "engine/gfx/ResourceLoader.h"

#include "engine/core/AppContext.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <map>

namespace tintora {

namespace {
struct ResourceCache {
    std::map<std::string, Ref<Texture2D>> textures;
    std::map<std::string, Ref<Sprite>> sprites;
};
ResourceCache& Cache() {
    return AppContext::Current().Slot<ResourceCache>();
}
} // namespace

Ref<Texture2D> ResourceLoader::LoadTexture(const std::string& path) {
    auto& cache = Cache().textures;
    // The entry of a destroyed texture stays in the map but its Ref tests false, so the load goes
    // on and replaces it.
    if (auto it = cache.find(path); it != cache.end() && it->second)
        return it->second;
    const std::string file = AppContext::Current().GetResources().Find(path, {".png", ".jpg", ".jpeg"});
    if (file.empty())
        return {};
    QByteArray bytes;
    std::string error;
    if (!FileUtil::ReadFile(file, bytes, &error)) {
        Log::Error("Cannot read " + file + ": " + error);
        return {};
    }
    auto tex = Texture2D::Create(2, 2);
    if (!tex->LoadImage(bytes, &error)) {
        Log::Error("Cannot decode " + file + ": " + error);
        return {};
    }
    tex->SetName(path);
    cache[path] = tex;
    return tex;
}

Ref<Sprite> ResourceLoader::LoadSprite(const std::string& path, float ppu) {
    auto& cache = Cache().sprites;
    // The key is the path alone, so a cached sprite keeps the ppu of the load that made it.
    if (auto it = cache.find(path); it != cache.end() && it->second)
        return it->second;
    Ref<Sprite> sprite;
    const std::string svgFile = AppContext::Current().GetResources().Find(path, {".svg"});
    // Once an SVG is found, a failure to read it does not fall back to a raster file.
    if (!svgFile.empty()) {
        QByteArray bytes;
        if (FileUtil::ReadFile(svgFile, bytes))
            sprite = Sprite::CreateVector(bytes, {}, {0.5f, 0.5f}, ppu);
        if (!sprite)
            Log::Error("Cannot read vector picture " + svgFile);
    } else if (auto tex = LoadTexture(path)) {
        sprite =
            Sprite::Create(tex, {0.f, 0.f, float(tex->Width()), float(tex->Height())}, {0.5f, 0.5f}, ppu);
    }
    if (sprite) {
        sprite->SetName(path);
        cache[path] = sprite;
    }
    return sprite;
}

bool ResourceLoader::LoadText(const std::string& path, const std::string& extension, std::string& out) {
    QByteArray bytes;
    if (!AppContext::Current().GetResources().LoadBytes(path, {extension}, bytes))
        return false;
    out.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
    return true;
}

} // namespace tintora
