#pragma once
// ColorPaletteItem: one page of the palette strip — a row of `SlotCount` swatch buttons
// showing the swatches of one palette by slot. A page showing the recent colours redraws
// itself whenever that palette changes (its OnUpdate), with one subscription per page.
// Pages are pooled by the strip and reused for other palettes. Main thread only.

#include "base/ColorPack.h"
#include "colour/ColorItem.h"
#include "colour/EventSubscription.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

namespace tintora {

class ColorPaletteItem : public QWidget {
    Q_OBJECT
public:
    static constexpr int SlotCount = ColorPack::kEmptySlotCount;

    explicit ColorPaletteItem(QWidget* parent = nullptr);

    std::vector<QPointer<ColorItem>> colorItems;
    const std::shared_ptr<ColorPack>& colorPack() const { return pack; }

    // Width in layout units; the height is left as it is.
    void SetWidth(float width);
    void Setup(const std::shared_ptr<ColorPack>& colorPack);
    void UpdateUI();
    // Re-evaluates every swatch's marker from the saved selection.
    void RefreshMarkers();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::shared_ptr<ColorPack> pack;
    EventSubscription<> updateSubscription;
};

} // namespace tintora
