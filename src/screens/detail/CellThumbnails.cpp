/*
 * Swaps big whole-texture raster sprites for small copies, held in one map per app context.
 * DisplaySprite decides whether a sprite needs a copy and, when none fits the texture's present
 * version, makes one through SmallCopy and Register. Register drops the entries of dead textures
 * before it adds its own, so the map is cleaned on the path that makes it grow.
 */
#include "screens/detail/CellThumbnails.h"

#include "engine/core/AppContext.h"
#include "engine/gfx/Thumbnail.h"
#include "screens/detail/CellImageJob.h"

#include <algorithm>

namespace tintora {

CellThumbnails& CellThumbnails::Instance() {
    return AppContext::Current().Slot<CellThumbnails>();
}

std::size_t CellThumbnails::Count() {
    return Instance().entries.size();
}

void CellThumbnails::Register(const Ref<Texture2D>& texture, const QImage& thumbnail) {
    if (!texture || thumbnail.isNull())
        return;
    auto small = Texture2D::FromQImage(thumbnail);
    small->wrapMode = WrapMode::Clamp;
    Prune();
    Instance().entries[texture->GetInstanceID()] = {
        texture.Shared(), texture->Version(),
        Sprite::Create(small, {0.f, 0.f, float(small->Width()), float(small->Height())}, {0.5f, 0.5f},
                       100.f)};
}

void CellThumbnails::Prune() {
    // A destroyed texture (deleted, or let go by the artwork budget) needs no copy any more;
    // cells still drawing one keep it themselves.
    std::erase_if(Instance().entries, [](const auto& e) {
        // The entry holds the texture weakly, so the map does not keep it alive; a texture can
        // also be destroyed while still referenced, hence the second test.
        const auto held = e.second.texture.lock();
        return !held || !held->IsAlive();
    });
}

QImage CellThumbnails::SmallCopy(const Texture2D& texture) {
    return Thumbnail::OfTexture(texture);
}

Ref<Sprite> CellThumbnails::DisplaySprite(const Ref<Sprite>& sprite) {
    if (!sprite || sprite->IsVector() || !sprite->texture)
        return sprite;
    const Ref<Texture2D>& texture = sprite->texture;
    const Rect whole{0.f, 0.f, float(texture->Width()), float(texture->Height())};
    const Rect& r = sprite->rect;
    // The copy shows the whole texture, so a sprite cut from part of an atlas must be drawn as it
    // is.
    const bool wholeTexture =
        r.x == whole.x && r.y == whole.y && r.width == whole.width && r.height == whole.height;
    if (!wholeTexture || std::max(texture->Width(), texture->Height()) <= CellImageJob::ThumbnailSide)
        return sprite;
    auto& map = Instance().entries;
    auto it = map.find(texture->GetInstanceID());
    if (it == map.end() || it->second.version != texture->Version() || !it->second.sprite) {
        Register(texture, SmallCopy(*texture));
        it = map.find(texture->GetInstanceID());
    }
    return it->second.sprite;
}

} // namespace tintora
