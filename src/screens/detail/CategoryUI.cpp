/*
 * Fills the category grid from the catalogue and later adds entries for categories that have none.
 * Start makes the entries in catalogue order and sets started; AddNewAtFront does nothing before
 * that, so Start cannot list a category twice.
 */
#include "screens/detail/CategoryUI.h"

#include "catalogue/TextureConfigList.h"
#include "engine/core/GameObject.h"
#include "screens/widgets/GridLayoutGroup.h"

#include <algorithm>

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
    started = true;
}

void CategoryUI::AddNewAtFront() {
    const Ref<TextureConfigList> catalogue = TextureConfigList::I();
    if (!catalogue || !categoryItemContainer || !categoryItemPrefab || !started)
        return;
    // Compares the shared pointers, not the names: a category counts as listed only if an entry
    // holds that same object.
    const auto listed = [&](const std::shared_ptr<TextureCategory>& category) {
        return std::any_of(items.begin(), items.end(),
                           [&](const Ref<CategoryItem>& item) { return item && item->category == category; });
    };
    bool added = false;
    const Ref<GameObject> parent = GetGameObjectRef();
    // From the last new one to the first, each put before the others.
    for (auto it = catalogue->categories.rbegin(); it != catalogue->categories.rend(); ++it) {
        if (listed(*it))
            continue;
        Ref<CategoryItem> item = categoryItemPrefab(parent, *categoryItemContainer);
        if (!item)
            continue;
        // With A and B listed and a catalogue of N1, N2, A, B, N2 goes in front first and N1
        // before it, so items ends in catalogue order.
        item->SetData(*it);
        item->Widget().lower(); // the grid lays its children out in their order
        items.insert(items.begin(), item);
        added = true;
    }
    if (auto* grid = qobject_cast<GridLayoutGroup*>(categoryItemContainer.data()); added && grid) {
        // Layout may be switched off on this grid, so it is turned on for this one pass and then
        // put back as it was.
        const bool wasEnabled = grid->IsLayoutEnabled();
        grid->SetLayoutEnabled(true);
        grid->Relayout();
        grid->SetLayoutEnabled(wasEnabled);
    }
}

} // namespace tintora
