#pragma once
// FirstPopupContent: one questionnaire page of the onboarding — its question, hint and
// answer cards. The cards are made once, when the page is created (Init), one per item info,
// from `prefab` under `container`, in a grid of two columns.
//
// Choosing: on a multiple-choice page a tap adds the answer to `selectedItems` (in the order
// chosen) or, when it is chosen already, removes it; the onboarding's continue button is
// interactable exactly while something is chosen. On a single-choice page the tapped answer
// replaces `selectedItem` and continue unlocks. Nothing chosen is stored. Main thread only.

#include "engine/ui/AnchoredRect.h"
#include "framework/BaseUI.h"
#include "screens/onboarding/FirstPopupItemInfo.h"
#include "screens/onboarding/OnboardingPage.h"

#include <QPointer>
#include <functional>
#include <vector>

namespace tintora {

class FirstPopupItem;
class GameObject;

class FirstPopupContent : public BaseUI {
public:
    using ItemPrefab = std::function<Ref<FirstPopupItem>(const Ref<GameObject>& parent, QWidget& container)>;

    QPointer<QWidget> container;
    ItemPrefab prefab;
    bool isSelectMultiple = false;
    std::vector<FirstPopupItemInfo> items;
    Ref<FirstPopupItem> selectedItem;
    std::vector<Ref<FirstPopupItem>> selectedItems;

    // A page of `page`'s content whose widget lies in `pagesArea`, on a new object under
    // `parent`; made inactive, so the caller decides when it shows.
    static Ref<FirstPopupContent> Create(const Ref<GameObject>& parent, QWidget& pagesArea,
                                         const OnboardingPage& page);

    FirstPopupContent();

    // Makes the answer cards (once).
    void Init();
    void OnSelectItem(const Ref<FirstPopupItem>& item);

    const std::vector<Ref<FirstPopupItem>>& Entries() const { return entries; }

    void Awake() override { Init(); }

private:
    static AnchoredRect CellPlacement(std::size_t index, std::size_t count);
    static void SetContinueInteractable(bool value);

    std::vector<Ref<FirstPopupItem>> entries;
    bool inited = false;
};

} // namespace tintora
