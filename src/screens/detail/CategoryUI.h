#pragma once
// CategoryUI: builds the home screen's category list once, when it first starts: one entry
// from `categoryItemPrefab` under `categoryItemContainer` per category of the catalogue, in
// the catalogue's order, each given its category; AddNewAtFront catches up with categories
// added in front later. Main thread only.

#include "engine/core/Component.h"
#include "screens/detail/CategoryItem.h"

#include <QPointer>
#include <functional>
#include <vector>

namespace tintora {

class CategoryUI : public Component {
public:
    using Prefab = std::function<Ref<CategoryItem>(const Ref<GameObject>& parent, QWidget& container)>;

    Prefab categoryItemPrefab = &CategoryItem::Create;
    // Where the entries' cards go; the entries' objects are children of this one.
    QPointer<QWidget> categoryItemContainer;

    const std::vector<Ref<CategoryItem>>& Items() const { return items; }

    void Start() override;
    // Categories put in front of the catalogue since the list was built (the user's first own
    // picture) get their entries, first in the grid, which is laid out once more.
    void AddNewAtFront();

private:
    std::vector<Ref<CategoryItem>> items;
    bool started = false;
};

} // namespace tintora
