#include "screens/detail/CategoryRowItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ListCellView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"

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
    const float gap = Theme::Default().spacing * 0.5f;
    const float edge = Theme::Default().margin - gap;
    for (int j = 0; j < CellsPerRow; ++j) {
        AnchoredRect place = AnchoredRect::Stretch();
        place.anchorMin = {static_cast<float>(j) / CellsPerRow, 0.f};
        place.anchorMax = {static_cast<float>(j + 1) / CellsPerRow, 1.f};
        const float left = j == 0 ? edge : gap;
        const float right = j == CellsPerRow - 1 ? edge : gap;
        place.SetOffsetMin({left, gap});
        place.SetOffsetMax({-right, -gap});
        row->items.push_back(LevelItem::Create(object, *inner, place));
    }
    object->SetActive(true);
    return row;
}

void CategoryRowItem::SetData(const std::vector<std::shared_ptr<TextureConfigItem>>& data, int i) {
    const int n = static_cast<int>(items.size());
    for (int j = 0; j < n; ++j) {
        const std::size_t index = static_cast<std::size_t>(i * n + j);
        if (items[static_cast<std::size_t>(j)])
            items[static_cast<std::size_t>(j)]->Init(index < data.size() ? data[index] : nullptr);
    }
}

} // namespace tintora
