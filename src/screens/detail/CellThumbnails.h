#pragma once
// CellThumbnails: small display copies of the big textures picture cells show (2048-pixel
// outlines and paintings), so a cell draws a 512-pixel picture instead of scaling a
// 16-megabyte one each time it is bound. A copy belongs to one texture at one version: a
// repainted texture gets a new copy, a destroyed one reads as absent. Shared by the run
// (one per app context). Main thread only.

#include "engine/gfx/Sprite.h"

#include <QImage>
#include <map>

namespace tintora {

class CellThumbnails {
public:
    // What a cell should draw for `sprite`: its copy for a big raster sprite (made now when
    // missing), else the sprite itself; empty for an absent sprite.
    static Ref<Sprite> DisplaySprite(const Ref<Sprite>& sprite);
    // Registers `thumbnail` (top-down, straight alpha) as the copy of `texture` as it is now.
    static void Register(const Ref<Texture2D>& texture, const QImage& thumbnail);
    static std::size_t Count();
    // Forgets the copies of textures that are gone.
    static void Prune();
    // The display copy of a big texture (top-down, straight alpha), made without keeping
    // anything on the texture.
    static QImage SmallCopy(const Texture2D& texture);

private:
    struct Entry {
        std::weak_ptr<Texture2D> texture;
        std::uint64_t version = 0;
        Ref<Sprite> sprite;
    };
    static CellThumbnails& Instance();
    std::map<int, Entry> entries; // by texture instance id
};

} // namespace tintora
