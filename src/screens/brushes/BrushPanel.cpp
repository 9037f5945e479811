/*
 * Runs the row of brush buttons beside the size and opacity sliders. Awake makes an item for each
 * configured brush and shows those in the saved list; `usedItems` holds the shown ones, with the
 * next to be replaced at the front. Clicks and choices from the brush page both end in
 * OnItemClicked, which moves the marker and activates the brush. Relayout shares out the width
 * after a resize or a change of shown brushes.
 */
#include "screens/brushes/BrushPanel.h"

#include "base/SingletonSlot.h"
#include "engine/core/AppContext.h"
#include "engine/ui/RectTransform.h"
#include "painting/BrushConfigs.h"
#include "painting/BrushManager.h"
#include "painting/LevelManager.h"
#include "save/GameData.h"
#include "screens/brushes/BrushAdjustControl.h"
#include "screens/brushes/BrushItem.h"

#include <QEvent>
#include <algorithm>
#include <functional>

namespace tintora {

namespace {
constexpr int kBrushTypeCount = static_cast<int>(BrushType::Smudge) + 1;
constexpr float kCellWidth = 184.f;
constexpr float kCellHeight = 184.f;
// The size and opacity sliders at the row's left end, and the gap after them.
constexpr float kAdjustWidth = 220.f;
constexpr float kAdjustHeight = 176.f;
constexpr float kAdjustGap = 24.f;

// Lays the row out again whenever its widget is resized.
class RowWidget : public QWidget {
public:
    using QWidget::QWidget;
    std::function<void()> onResize;

protected:
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        // Empty until Awake sets it, so a resize before then is passed over.
        if (onResize)
            onResize();
    }
};
} // namespace

// Gives an empty Ref when no panel is registered in the current app context; callers test for
// that.
Ref<BrushPanel> BrushPanel::I() {
    return AppContext::Current().Slot<SingletonSlot<BrushPanel>>().instance;
}

void BrushPanel::Awake() {
    AppContext::Current().Slot<SingletonSlot<BrushPanel>>().instance = SelfRef<BrushPanel>();
    auto* row = new RowWidget();
    row->setObjectName(QStringLiteral("BrushPanel"));
    SetWidget(row, true);
    row->onResize = [this] { Relayout(); };

    usedItems.clear();
    const std::vector<BrushType>& showing = GameData::I().GetBrushShowingList();
    const Ref<BrushConfigs> configs = BrushConfigs::I();
    for (int k = 0; k < kBrushTypeCount; ++k) {
        const auto type = static_cast<BrushType>(k);
        const BrushConfig* config = configs ? configs->Find(type) : nullptr;
        if (!config)
            continue; // a brush without a configuration cannot be shown
        auto* item = new BrushItem(row);
        item->setObjectName(QString::fromStdString("Brush_" + config->name));
        item->isEraser = type == BrushType::Eraser;
        item->Init(*config);
        // This also makes the brush the active tool, so the loop leaves the last built brush
        // active. The saved one is restored only by the second loop, which must stay after this
        // one.
        item->SetUsed(false);
        QObject::connect(item, &QAbstractButton::clicked, [this, item] { OnItemClicked(*item); });
        items.emplace_back(item);
        const bool shown = std::find(showing.begin(), showing.end(), type) != showing.end();
        // Filled in brush type order, whatever the order of the saved list. After a start the
        // first to be replaced is therefore the shown brush with the lowest type.
        if (shown)
            usedItems.emplace_back(item);
        item->setVisible(shown);
    }
    const BrushType current = GameData::I().CurrentBrushType();
    for (auto& item : items) {
        if (item && item->type == current) {
            currentBrushItem = item;
            item->SetUsed(true);
            break;
        }
    }
    // Created once the current brush is set, because its constructor reads that brush's values.
    adjust = new BrushAdjustControl(row);
    BrushManager& brushes = BrushManager::I();
    brushes.SetColor(GameData::I().CurrentColor());
    brushes.SetTexture(GameData::I().CurrentTexture());
    preLoadToken = LevelManager::OnPreLoad().Subscribe([this] { OnLevelPreLoad(); });
    Relayout();
}

void BrushPanel::OnDestroy() {
    LevelManager::OnPreLoad().Unsubscribe(preLoadToken);
    auto& statics = AppContext::Current().Slot<SingletonSlot<BrushPanel>>();
    // Clears the slot only if it still names this panel, so a panel registered later stays
    // reachable.
    if (statics.instance.Get() == this)
        statics.instance.Reset();
}

// The order matters because SetUsed activates its brush even when given false: the clicked item
// has to come last. Clicking the current item unmarks it and marks it again.
void BrushPanel::OnItemClicked(BrushItem& item) {
    if (currentBrushItem)
        currentBrushItem->SetUsed(false);
    currentBrushItem = &item;
    item.SetUsed(true);
}

// Swaps a brush into the row without changing the number shown. With A, B, C in the row, choosing
// D appends it and drops A, leaving B, C, D. A brush already there keeps its place in the queue,
// and a type without an item changes nothing.
void BrushPanel::OnMoreBrushChanged(BrushType type) {
    auto it =
        std::find_if(items.begin(), items.end(), [type](const auto& i) { return i && i->type == type; });
    if (it == items.end())
        return;
    BrushItem* p = *it;
    if (std::find(usedItems.begin(), usedItems.end(), p) == usedItems.end()) {
        usedItems.emplace_back(p);
        // Copied before the erase, which destroys the element in the list.
        QPointer<BrushItem> oldest = usedItems.front();
        usedItems.erase(usedItems.begin());
        if (oldest) {
            oldest->hide();
            oldest->SetUsed(false);
        }
    }
    p->show();
    // Goes through the clicked signal to OnItemClicked. It follows the replacement because
    // SetUsed(false) above has just activated the dropped brush.
    p->click();
    GameData::I().SetBrushShowingList(UsedTypes());
    // Showing and hiding items does not resize the row, so the layout has to be asked for.
    Relayout();
}

std::vector<BrushType> BrushPanel::UsedTypes() const {
    std::vector<BrushType> types;
    for (const auto& item : usedItems) {
        if (item)
            types.push_back(item->type);
    }
    return types;
}

// Puts the Brush type into the row and makes it current before a level loads; if it was not shown,
// it replaces the front item.
void BrushPanel::OnLevelPreLoad() {
    OnMoreBrushChanged(BrushType::Brush);
}

void BrushPanel::Relayout() {
    if (!HasWidget())
        return;
    const Vec2 size = RectTransform::SizeInUnits(&Widget());
    std::vector<BrushItem*> shown;
    for (auto& item : items) {
        // Tests the item's own flag, so the layout also works while the row itself is not on
        // screen.
        if (item && !item->isHidden())
            shown.push_back(item);
    }
    const float start = adjust ? kAdjustWidth + kAdjustGap : 0.f;
    if (adjust)
        RectTransform::Place(*adjust,
                             AnchoredRect::Fixed({0.f, 0.5f}, {kAdjustWidth, kAdjustHeight}, {0.f, 0.f}));
    // Avoids dividing by zero below; the sliders have already been placed.
    if (shown.empty())
        return;
    // Equal slots across the rest of the row, each brush centred in its own.
    const float slot = std::max(size.x - start, 0.f) / static_cast<float>(shown.size());
    // In a row 1000 units wide, 1000 - 244 = 756 is left for brushes. Four get slots of 189 and
    // keep the full 184; six get 126 and shrink to that, so neighbours touch but do not overlap.
    const float cell = std::min(kCellWidth, slot);
    for (size_t i = 0; i < shown.size(); ++i) {
        const float centre = start + slot * (static_cast<float>(i) + 0.5f);
        RectTransform::Place(
            *shown[i], AnchoredRect::Fixed({0.f, 0.5f}, {cell, kCellHeight}, {centre - cell * 0.5f, 0.f}));
    }
}

} // namespace tintora
