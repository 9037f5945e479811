/*
 * Fills one colour-page tab with palette rows and keeps them stacked in the scroll view. SetData
 * and AddPack create rows through a factory chosen by palette type, and DeletePack removes them.
 * Each of these changes ends in Relayout, which places the rows again and tells the scroll view
 * its new content height.
 */
#include "colour/ColorSubPage.h"

#include "colour/ColorPageItem.h"
#include "colour/ColorPageScrollView.h"
#include "colour/CustomColorPageItem.h"
#include "engine/ui/RectTransform.h"
#include "save/GameData.h"

#include <algorithm>

namespace tintora {

ColorSubPage::ColorSubPage(QWidget* parent) : QWidget(parent) {
    scrollRect = new ColorPageScrollView(this);
    RectTransform::Place(*scrollRect, AnchoredRect::Stretch());
    itemContainer = &scrollRect->Content();
    itemTemplate = [](QWidget* p) -> ColorPageItem* { return ColorPageItem::Make<ColorPageItem>(p); };
    customItemTemplate = [](QWidget* p) -> ColorPageItem* {
        return ColorPageItem::Make<CustomColorPageItem>(p);
    };
}

void ColorSubPage::SetData(const std::vector<std::shared_ptr<ColorPack>>& list) {
    // The recent colours come first, above the given palettes. Rows are appended to those already
    // present.
    AddPack(GameData::I().GetRecentPack());
    for (const auto& pack : list)
        AddPack(pack);
}

void ColorSubPage::AddPack(const std::shared_ptr<ColorPack>& colorPack) {
    if (!colorPack || !itemContainer)
        return;
    const RowFactory& make = colorPack->type == ColorPackType::Custom ? customItemTemplate : itemTemplate;
    ColorPageItem* row = make(itemContainer);
    row->SetData(colorPack);
    // Qt leaves a child hidden when it is created after its parent was shown.
    row->show();
    items.emplace_back(row);
    Relayout();
}

ColorPageItem* ColorSubPage::RowOf(const ColorPack* colorPack) const {
    for (const auto& row : items) {
        if (row && row->GetColorPack().get() == colorPack)
            return row;
    }
    return nullptr;
}

void ColorSubPage::DeletePack(const std::shared_ptr<ColorPack>& colorPack) {
    if (!colorPack)
        return;
    const auto it = std::find_if(items.begin(), items.end(), [&](const QPointer<ColorPageItem>& row) {
        return row && row->GetColorPack() == colorPack;
    });
    if (it != items.end()) {
        QPointer<ColorPageItem> row = *it;
        // Taken out of the list at once, so Relayout closes the gap while the widget still waits
        // for its deletion.
        items.erase(it);
        // Deferred: the tap that deletes may come from inside the row's own widgets.
        row->hide();
        row->deleteLater();
        Relayout();
    }
    // Runs even if this tab has no row for the palette.
    GameData::I().DeletePack(*colorPack);
}

void ColorSubPage::RefreshPack(const std::shared_ptr<ColorPack>& colorPack) {
    // Setting the same palette again rereads its name and colours after an edit.
    if (auto* row = RowOf(colorPack.get()))
        row->SetData(colorPack);
}

void ColorSubPage::Relayout() {
    // Rows stacked from the top, each stretched across the list.
    float y = Padding;
    for (const auto& row : items) {
        if (!row)
            continue;
        AnchoredRect r = AnchoredRect::Stretch();
        r.anchorMin = {0.f, 1.f};
        r.pivot = {0.5f, 1.f};
        r.sizeDelta = {-2.f * 40.f, ColorPageItem::RowHeight};
        r.anchoredPosition = {0.f, -y};
        RectTransform::Place(*row, r);
        y += ColorPageItem::RowHeight + RowSpacing;
    }
    // The loop adds a spacing after the last row too, so one is taken off: two rows give 472 units
    // plus one RowSpacing and two Padding.
    if (scrollRect)
        scrollRect->SetContentHeight(y - RowSpacing + Padding);
}

} // namespace tintora
