#include "screens/detail/CategoryRowItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ListCellView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"

#include <algorithm>

namespace tintora {

namespace {
// The scroller sizes its cells directly; the row's cells are placed inside it in layout
// units, so they follow each new size.
class RowView : public ListCellView {
public:
    using ListCellView::ListCellView;

protected:
    void resizeEvent(QResizeEvent* event) override {
        ListCellView::resizeEvent(event);
        RectTransform::ApplyChildren(*this);
    }
};
// Column j of `columns`, with half a spacing between cells and the margin at the edges.
AnchoredRect ColumnPlace(int j, int columns) {
    const float gap = Theme::Default().spacing * 0.5f;
    const float edge = Theme::Default().margin - gap;
    AnchoredRect place = AnchoredRect::Stretch();
    place.anchorMin = {static_cast<float>(j) / static_cast<float>(columns), 0.f};
    place.anchorMax = {static_cast<float>(j + 1) / static_cast<float>(columns), 1.f};
    const float left = j == 0 ? edge : gap;
    const float right = j == columns - 1 ? edge : gap;
    place.SetOffsetMin({left, gap});
    place.SetOffsetMax({-right, -gap});
    return place;
}
} // namespace

Ref<CategoryRowItem> CategoryRowItem::Create(const Ref<GameObject>& parent, QWidget& scrollerContent) {
    auto object = GameObject::Create("CategoryRowItem", parent);
    object->SetActive(false);
    auto row = object->AddComponent<CategoryRowItem>();
    auto* view = new RowView(&scrollerContent); // owned by the scroller's content
    row->cell = view;
    // The scroller places the cell itself; the row's own widget is stretched inside it.
    auto* inner = new QWidget(view); // owned by the cell
    row->SetWidget(inner, false);
    RectTransform::Place(*inner, AnchoredRect::Stretch());
    const std::weak_ptr<GameObject> weakObject = object.Shared();
    view->onActiveChanged = [weakObject](bool active) {
        if (auto o = weakObject.lock(); o && o->IsAlive())
            o->SetActive(active);
    };
    row->inner = inner;
    row->SetColumns(CellsPerRow);
    object->SetActive(true);
    return row;
}

void CategoryRowItem::SetColumns(int columns) {
    columns = std::max(1, columns);
    if (columns == shownColumns || !inner)
        return;
    shownColumns = columns;
    while (static_cast<int>(items.size()) < columns) {
        const int j = static_cast<int>(items.size());
        items.push_back(LevelItem::Create(GetGameObjectRef(), *inner, ColumnPlace(j, columns)));
    }
    for (int j = 0; j < static_cast<int>(items.size()); ++j) {
        const Ref<LevelItem>& item = items[static_cast<std::size_t>(j)];
        QWidget* slot = item && item->container ? item->container->parentWidget() : nullptr;
        if (!slot)
            continue;
        if (j < columns)
            RectTransform::Place(*slot, ColumnPlace(j, columns));
        else
            item->Init(nullptr); // hidden, and out of the store's queue
    }
}

void CategoryRowItem::SetData(const std::vector<std::shared_ptr<TextureConfigItem>>& data, int i,
                              int columns) {
    SetColumns(columns);
    for (int j = 0; j < shownColumns && j < static_cast<int>(items.size()); ++j) {
        const std::size_t index = static_cast<std::size_t>(i * shownColumns + j);
        if (items[static_cast<std::size_t>(j)])
            items[static_cast<std::size_t>(j)]->Init(index < data.size() ? data[index] : nullptr);
    }
}

} // namespace tintora
