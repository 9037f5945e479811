/*
 * Lays out one strip page of swatch buttons and fills them from a palette. Setup stores the
 * palette, draws it through UpdateUI and listens for changes if it holds the recent colours.
 * Markers are refreshed separately, by RefreshMarkers.
 */
#include "colour/ColorPaletteItem.h"

#include "colour/ColorItem.h"
#include "engine/ui/RectTransform.h"

#include <QResizeEvent>
#include <algorithm>

namespace tintora {

ColorPaletteItem::ColorPaletteItem(QWidget* parent) : QWidget(parent) {
    for (int i = 0; i < SlotCount; ++i)
        colorItems.emplace_back(new ColorItem(this, i));
}

void ColorPaletteItem::SetWidth(float width) {
    auto& box = RectTransform::Of(*this);
    box.SetSizeDelta({width, box.sizeDelta().y});
}

void ColorPaletteItem::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Equal cells across the page; each swatch button fills its cell's square.
    const int n = static_cast<int>(colorItems.size());
    if (n == 0)
        return;
    const double cell = static_cast<double>(width()) / n;
    for (int i = 0; i < n; ++i) {
        if (!colorItems[static_cast<size_t>(i)])
            continue;
        // Both edges are truncated from the same product, so neighbours meet without gaps: 100
        // pixels in 8 cells of 12.5 give 0 to 12, then 12 to 25.
        const int x0 = static_cast<int>(cell * i);
        const int x1 = static_cast<int>(cell * (i + 1));
        colorItems[static_cast<size_t>(i)]->setGeometry(x0, 0, x1 - x0, height());
    }
}

void ColorPaletteItem::Setup(const std::shared_ptr<ColorPack>& colorPack) {
    pack = colorPack;
    UpdateUI();
    // A reused page must stop following the recent colours it showed before.
    updateSubscription.Reset();
    if (pack && pack->type == ColorPackType::Recent) {
        updateSubscription =
            EventSubscription<>(std::shared_ptr<Event<>>(pack, &pack->OnUpdate), [this] { UpdateUI(); });
    }
}

void ColorPaletteItem::UpdateUI() {
    // Without a palette the swatches keep their last content.
    if (!pack)
        return;
    for (size_t i = 0; i < colorItems.size(); ++i) {
        if (colorItems[i])
            colorItems[i]->SetColor(i < pack->colors.size() ? pack->colors[i] : nullptr, pack);
    }
}

void ColorPaletteItem::RefreshMarkers() {
    for (auto& item : colorItems) {
        if (item)
            item->RefreshMarker();
    }
}

} // namespace tintora
