#pragma once
// ColorPageItem: one palette row of a colour-page tab — the palette's name, its swatches by
// slot, a marker while the saved selection is in this palette, and on the recent-colours
// row only, a plus button that saves the recent colours as a new custom palette. A tap on
// the row shows the palette in the strip (and closes the page); a tap on a swatch paints
// with it. A row showing the recent colours redraws its swatches whenever they change.
// Rows are made with Make<T>(parent) so that the creation step (Build, virtual) runs once
// the object is complete. Main thread only.

#include "base/ColorPack.h"
#include "colour/ColorPageColorItem.h"
#include "colour/EventSubscription.h"
#include "colour/SurfaceButton.h"
#include "engine/ui/RoundButton.h"
#include "engine/ui/TermBinding.h"
#include "engine/ui/TextLabel.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

namespace tintora {

class ColorPageItem : public QWidget {
    Q_OBJECT
public:
    static constexpr int SlotCount = ColorPack::kEmptySlotCount;
    // The row's height in layout units.
    static constexpr float RowHeight = 236.f;

    template <class T> static T* Make(QWidget* parent) {
        auto* row = new T(parent);
        row->Build();
        return row;
    }

    QPointer<TextLabel> textName;
    std::vector<QPointer<ColorPageColorItem>> items;
    QPointer<SurfaceButton> button;
    QPointer<QWidget> selectedObject;
    QPointer<RoundButton> buttonEdit;
    QPointer<RoundButton> buttonPlus;

    const std::shared_ptr<tintora::ColorPack>& GetColorPack() const { return pack; }

    void SetData(const std::shared_ptr<tintora::ColorPack>& colorPack);
    void OnColorSelected(ColorPageColorItem& item);
    void RefreshMarker();
    void RefreshSwatches();

    // The row's handlers.
    void OnFocus();
    void OnSaveRecent();

protected:
    explicit ColorPageItem(QWidget* parent);
    // The creation step: builds the row's widgets and wires its buttons.
    virtual void Build();
    // Rows with an edit button make it here (plain rows have none).
    virtual bool HasEditButton() const { return false; }

private:
    std::shared_ptr<tintora::ColorPack> pack;
    EventSubscription<> refreshSubscription;
    EventSubscription<> updateSubscription;
    TermBinding plusTip;
};

} // namespace tintora
