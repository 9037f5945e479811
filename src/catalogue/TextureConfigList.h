#pragma once
// TextureConfigList: the picture catalogue, the configuration asset "Configs/TextureConfigList".
// `categories` is authored (display order); `textures` is derived, every picture of every
// category in order, rebuilt by InitTextureList. Loaded once on first access and kept for
// the run; nothing in it is written back. Main thread only.

#include "base/ConfigAsset.h"
#include "catalogue/TextureCategory.h"
#include "catalogue/TextureConfigItem.h"

#include <memory>
#include <string>
#include <vector>

namespace tintora {

class TextureConfigList : public ConfigAsset<TextureConfigList> {
public:
    std::vector<std::shared_ptr<TextureCategory>> categories;
    std::vector<std::shared_ptr<TextureConfigItem>> textures;

    // Empties `textures`, then appends each category's pictures, category by category. A
    // picture listed by two categories occurs twice; calling it again gives the same list.
    void InitTextureList();

    // The first picture of `textures` whose textureName equals `textureName` exactly, or empty.
    std::shared_ptr<TextureConfigItem> FindTexture(const std::string& textureName) const;

    template <class V> void Fields(V& v) { v("categories", categories); }
};

} // namespace tintora
