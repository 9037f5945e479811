#pragma once
// ChooseLanguagePopup ("ChooseLanguagePopup"): the language list. Made once, with one entry
// per offered language (LanguageConfigs, in order). The close button stays locked until an
// entry is tapped; on the first run the device's language, when it is offered, comes
// already chosen (Localization::SuggestedLanguage). Closing hides the popup — running, once, the action it
// was shown with (start-up passes one that opens the onboarding) — reports the step "language" the first time
// an install closes it (preference "First Open Language"), then hides the medium rectangle ad with the banner
// back. The back key does nothing here. Main thread only.

#include "framework/BaseMenu.h"

#include <QAbstractButton>
#include <QPointer>
#include <functional>
#include <vector>

namespace tintora {

class ChooseLanguageItem;
class GameObject;

class ChooseLanguagePopup : public BaseMenu {
public:
    static constexpr const char* Identifier = "ChooseLanguagePopup";
    static constexpr const char* FirstOpenLanguageKey = "First Open Language";

    using ItemPrefab =
        std::function<Ref<ChooseLanguageItem>(const Ref<GameObject>& parent, QWidget& container)>;

    QPointer<QAbstractButton> buttonClose;
    ItemPrefab prefab;
    QPointer<QWidget> container;
    std::function<void()> onClose;

    // The entries, in list order.
    const std::vector<Ref<ChooseLanguageItem>>& Items() const { return items; }

    ChooseLanguagePopup();

    void Awake() override;
    // First parameter: the action to run when the popup hides (optional).
    void Init(const UIParams& initParams) override;
    void Hide() override;
    void OnCloseClicked();

private:
    void Build();
    void PreselectDeviceLanguage();

    std::vector<Ref<ChooseLanguageItem>> items;
};

} // namespace tintora
