#pragma once
// TextureCategory: one category of the catalogue, an authored record. Its name is the
// identifier (screens capitalise its first character for captions, so it is never empty);
// its pictures are listed in display order. Main thread only.

#include "catalogue/TextureConfigItem.h"
#include "engine/gfx/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace tintora {

class TextureCategory {
public:
    std::string name;
    // The category's icon on the home screen.
    Ref<Sprite> icon;
    std::vector<std::shared_ptr<TextureConfigItem>> textures;

    template <class V> void Fields(V& v) {
        v("name", name);
        v("icon", icon);
        v("textures", textures);
    }
};

} // namespace tintora
