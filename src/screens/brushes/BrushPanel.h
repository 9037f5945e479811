#pragma once
// BrushPanel: the brush row of the painting screen's full tool panel — one BrushItem per
// brush type (`items`, in BrushType order), of which only the brushes in use
// (`usedItems`, oldest first; four in a new install) are shown, side by side in brush type
// order. One of them is the current brush (`currentBrushItem`).
//
// Made once with the painting screen (Awake): the in-use list is rebuilt from the saved
// showing list in brush type order, the saved current brush is made current and every tool
// takes the saved colour and texture. OnMoreBrushChanged puts a brush into the row (the
// oldest leaves when it was not there) and makes it current; every picture load does so
// with Brush. The showing list is saved on every such change; the current brush is not.
// The current brush's size and opacity sliders (`adjust`, a BrushAdjustControl) take the
// row's left end; the brushes share the rest.
// BrushPanel::I() is the one row (held by the app context). A BaseUI component whose
// widget is the row. Main thread only.

#include "base/BrushType.h"
#include "engine/core/Event.h"
#include "framework/BaseUI.h"

#include <QPointer>
#include <vector>

namespace tintora {

class BrushAdjustControl;
class BrushItem;

class BrushPanel : public BaseUI {
public:
    static Ref<BrushPanel> I();

    std::vector<QPointer<BrushItem>> items;
    std::vector<QPointer<BrushItem>> usedItems;
    QPointer<BrushItem> currentBrushItem;
    QPointer<BrushAdjustControl> adjust;

    void OnMoreBrushChanged(BrushType type);
    // The types of usedItems, oldest first.
    std::vector<BrushType> UsedTypes() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnItemClicked(BrushItem& item);
    void OnLevelPreLoad();
    void Relayout();

    Event<>::Token preLoadToken = 0;
};

} // namespace tintora
