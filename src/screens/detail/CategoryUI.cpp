#include "screens/detail/CategoryUI.h"

#include "catalogue/TextureConfigList.h"
#include "engine/core/GameObject.h"

namespace tintora {

void CategoryUI::Start() {
    const Ref<TextureConfigList> catalogue = TextureConfigList::I();
    if (!catalogue || !categoryItemContainer || !categoryItemPrefab)
        return;
    const Ref<GameObject> parent = GetGameObjectRef();
    for (const auto& category : catalogue->categories) {
        Ref<CategoryItem> item = categoryItemPrefab(parent, *categoryItemContainer);
        if (!item)
            continue;
        item->SetData(category);
        items.push_back(item);
    }
}

} // namespace tintora
