/*
 * Flattens the categories into one list and scans it by name; InitTextureList must run before
 * FindTexture can find them.
 */
#include "catalogue/TextureConfigList.h"

namespace tintora {

void TextureConfigList::InitTextureList() {
    textures.clear();
    for (const auto& category : categories) {
        if (category)
            textures.insert(textures.end(), category->textures.begin(), category->textures.end());
    }
}

std::shared_ptr<TextureConfigItem> TextureConfigList::FindTexture(const std::string& textureName) const {
    for (const auto& item : textures) {
        // Null categories were skipped, but null pictures are copied in.
        if (item && item->textureName == textureName)
            return item;
    }
    return {};
}

} // namespace tintora
