/*
 * Keeps two maps per app context: stable id to kind and path, and object address to id. Loading an
 * image fills both. Saving asks for an object's id through StableIdOf, and reading a record goes
 * back from id to path and loads the image through Resolve. Entries in the id map are never
 * removed, so an id stays resolvable after its image is destroyed.
 */
#include "base/ImageRegistry.h"

#include "engine/core/AppContext.h"
#include "engine/core/Log.h"
#include "engine/gfx/ResourceLoader.h"

#include <cstdint>
#include <unordered_map>

namespace tintora {

namespace {

struct KnownImage {
    ImageKind kind;
    std::string path;
};

// The weak pointer lets the registry recognise an image without keeping it alive.
struct LoadedImage {
    std::weak_ptr<Object> object;
    int id;
};

struct ImageRegistryState {
    std::unordered_map<int, KnownImage> byId;
    std::unordered_map<const Object*, LoadedImage> byObject;
};

ImageRegistryState& State() {
    return AppContext::Current().Slot<ImageRegistryState>();
}

// The prefix is hashed before the path, so a texture and a sprite at the same path get different
// ids.
const char* KindPrefix(ImageKind kind) {
    return kind == ImageKind::Texture ? "texture:" : "sprite:";
}

Ref<Object> LoadFromResources(ImageKind kind, const std::string& path) {
    if (kind == ImageKind::Texture)
        return ResourceLoader::LoadTexture(path);
    return ResourceLoader::LoadSprite(path);
}

// Makes `path` known and remembers which object it loaded to.
void Remember(ImageKind kind, const std::string& path, const Ref<Object>& image) {
    auto& state = State();
    const int id = ImageRegistry::IdFor(kind, path);
    auto [it, added] = state.byId.try_emplace(id, KnownImage{kind, path});
    if (!added && (it->second.kind != kind || it->second.path != path)) {
        // Two shipped resources hashing alike would make a saved reference ambiguous; the
        // palette asset test guards the shipped set, so this only fires for new content.
        Log::Error("Image id " + std::to_string(id) + " of " + path + " is taken by " + it->second.path);
        // The first path keeps the id. The later image still loads, but it is not remembered and
        // its stable id reads as 0.
        return;
    }
    if (image)
        state.byObject[image.Get()] = LoadedImage{image.Shared(), id};
}

template <class T> Ref<T> LoadKnown(ImageKind kind, const std::string& path) {
    if (path.empty())
        return {};
    Ref<Object> image = LoadFromResources(kind, path);
    // A failed load leaves the maps untouched, so a later call simply tries again.
    if (!image) {
        Log::Warning("Image " + path + " cannot be loaded");
        return {};
    }
    Remember(kind, path, image);
    return RefCast<T>(image);
}

int StableIdOf(ImageKind kind, const Object* image) {
    if (!image || !image->IsAlive())
        return 0;
    auto& state = State();
    if (auto it = state.byObject.find(image); it != state.byObject.end()) {
        // An address can be reused after an image dies. Only a live weak pointer to this same
        // object proves the entry; otherwise it is dropped and the lookup goes on by name.
        if (it->second.object.lock().get() == image)
            return it->second.id;
        state.byObject.erase(it);
    }
    // Loaded through ResourceLoader directly: its name is its resource path; accept it when
    // the loader hands out this very object for that path.
    const std::string& path = image->GetName();
    if (path.empty())
        return 0;
    const int id = ImageRegistry::IdFor(kind, path);
    auto known = state.byId.find(id);
    // A name alone is not enough: the path must already be known under this kind, so an image made
    // at run time with some other name gets 0.
    if (known == state.byId.end() || known->second.kind != kind || known->second.path != path)
        return 0;
    Ref<Object> loaded = LoadFromResources(kind, path);
    if (loaded.Get() != image)
        return 0;
    state.byObject[image] = LoadedImage{loaded.Shared(), id};
    return id;
}

std::string StablePathOf(ImageKind kind, const Object* image) {
    const int id = StableIdOf(kind, image);
    if (id == 0)
        return {};
    // The lookup cannot fail, because StableIdOf returns a nonzero id only for a path already in
    // byId.
    return State().byId.at(id).path;
}

template <class T> Ref<T> Resolve(ImageKind kind, int id) {
    if (id == 0)
        return {};
    auto& state = State();
    auto it = state.byId.find(id);
    if (it == state.byId.end() || it->second.kind != kind)
        return {};
    // The path is a reference into byId; it stays valid while LoadKnown runs because map entries
    // do not move when others are added.
    return LoadKnown<T>(kind, it->second.path);
}

} // namespace

int ImageRegistry::IdFor(ImageKind kind, const std::string& path) {
    // Saved records hold these ids, so changing the constants, the prefixes or the order of XOR
    // and multiply would orphan every stored image reference. The unsigned product is meant to
    // wrap.
    std::uint32_t hash = 2166136261u;
    auto mix = [&hash](unsigned char c) {
        hash ^= c;
        hash *= 16777619u;
    };
    for (const char* p = KindPrefix(kind); *p; ++p)
        mix(static_cast<unsigned char>(*p));
    for (char c : path)
        mix(static_cast<unsigned char>(c));
    // Dropping the top bit keeps the id positive as an int, which JsonCodec requires when it reads
    // one back. Zero means no image, so a hash of 0 becomes 1.
    const int id = static_cast<int>(hash & 0x7fffffffu);
    return id == 0 ? 1 : id;
}

Ref<Texture2D> ImageRegistry::LoadTexture(const std::string& path) {
    return LoadKnown<Texture2D>(ImageKind::Texture, path);
}

Ref<Sprite> ImageRegistry::LoadSprite(const std::string& path) {
    return LoadKnown<Sprite>(ImageKind::Sprite, path);
}

int ImageRegistry::StableId(const Ref<Texture2D>& texture) {
    return StableIdOf(ImageKind::Texture, texture.Get());
}

int ImageRegistry::StableId(const Ref<Sprite>& sprite) {
    return StableIdOf(ImageKind::Sprite, sprite.Get());
}

std::string ImageRegistry::StablePath(const Ref<Texture2D>& texture) {
    return StablePathOf(ImageKind::Texture, texture.Get());
}

std::string ImageRegistry::StablePath(const Ref<Sprite>& sprite) {
    return StablePathOf(ImageKind::Sprite, sprite.Get());
}

Ref<Texture2D> ImageRegistry::ResolveTexture(int id) {
    return Resolve<Texture2D>(ImageKind::Texture, id);
}

Ref<Sprite> ImageRegistry::ResolveSprite(int id) {
    return Resolve<Sprite>(ImageKind::Sprite, id);
}

} // namespace tintora
