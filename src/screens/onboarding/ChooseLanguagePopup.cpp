/*
 * Lists the configured languages in a sheet sized to fit them and lets the user confirm one with
 * the done button. Awake builds the sheet first and then fills its container with one row per
 * language; the rows apply a choice and unlock the button themselves. Init stores the caller's
 * action and may preselect a language, which works through the rows Awake made. Closing goes
 * through Hide, which runs the action once, and the done button adds the first-time bookkeeping
 * after it.
 */
#include "screens/onboarding/ChooseLanguagePopup.h"

#include "engine/core/AppContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/ui/Card.h"
#include "engine/ui/IconView.h"
#include "engine/ui/Localization.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Theme.h"
#include "screens/onboarding/ChooseLanguageItem.h"
#include "screens/onboarding/ClickWiring.h"
#include "screens/onboarding/LanguageConfigs.h"
#include "screens/onboarding/PopupKit.h"
#include "screens/onboarding/TermButton.h"
#include "screens/startup/TermLocalization.h"
#include "screens/widgets/UiFactory.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/FirebaseManager.h"

#include <algorithm>

namespace tintora {

namespace {
// Rows repeat every 170 units: a height of 150 plus this gap.
constexpr float RowGap = 20.f;
// The title's band ends at 120 + 72 = 192, so the list starts 18 below it.
constexpr float ListTop = 210.f;
// Room under the list for the done button, which stands 64 above the sheet's bottom edge.
constexpr float Footer = 250.f;
} // namespace

// The row factory is held in a field, and Awake makes no rows if it is empty.
ChooseLanguagePopup::ChooseLanguagePopup() {
    _UILayer = eUILayer::Popup;
    prefab = &ChooseLanguageItem::Create;
}

void ChooseLanguagePopup::Awake() {
    const auto languages = LanguageConfigs::I();
    const std::size_t count = languages ? languages->configs.size() : 0;
    // Must come before the loop and the wiring below, as it creates `container` and `buttonClose`.
    Build();
    const auto self = SelfRef<ChooseLanguagePopup>();
    for (std::size_t i = 0; i < count && prefab && container; ++i) {
        Ref<ChooseLanguageItem> item = prefab(GetGameObjectRef(), *container);
        // Positions come from `i`, so an entry that could not be made leaves its place empty and
        // the later ones do not move up.
        if (!item)
            continue;
        // The third row, with i = 2, starts at 2 * 170 = 340 from the container's top.
        RectTransform::Place(item->Widget(), UiFactory::TopBand(static_cast<float>(i) *
                                                                    (ChooseLanguageItem::RowHeight + RowGap),
                                                                ChooseLanguageItem::RowHeight));
        item->SetData(languages->configs[i], self);
        items.push_back(item);
    }
    ClickWiring::OnClick(buttonClose, self, &ChooseLanguagePopup::OnCloseClicked);
}

void ChooseLanguagePopup::Build() {
    const Theme& t = Theme::Default();
    const auto languages = LanguageConfigs::I();
    const float rows = languages ? static_cast<float>(languages->configs.size()) : 0.f;
    // The last row has no gap after it: three languages give 3 * 170 - 20 = 490, and a sheet of
    // 210 + 490 + 250 = 950. With none the sum would be -20, hence the clamp to 0.
    const float listHeight = std::max(0.f, rows * (ChooseLanguageItem::RowHeight + RowGap) - RowGap);
    Card& sheet = PopupKit::Sheet(Widget(), {940.f, ListTop + listHeight + Footer});
    auto* globe =
        UiFactory::Add<IconView>(sheet, AnchoredRect::Fixed({0.5f, 1.f}, {72.f, 72.f}, {0.f, -40.f}));
    globe->SetIcon("language");
    globe->SetColor(t.accent);
    auto* title = UiFactory::TermLabel(sheet, UiFactory::TopBand(120.f, 72.f, 48.f), "Language_Title",
                                       t.headingSize, QFont::Bold);
    title->SetMinFontSize(t.bodySize);
    container = UiFactory::Add<QWidget>(sheet, UiFactory::Inset(40.f, Footer, 40.f, ListTop));
    auto* done = UiFactory::Add<TermButton>(
        sheet, AnchoredRect::Fixed({0.5f, 0.f}, {560.f, t.buttonSize}, {0.f, 64.f}));
    done->SetTerm("Language_Done");
    done->setEnabled(false); // unlocked by the first tap on a language
    buttonClose = done;
}

void ChooseLanguagePopup::Init(const UIParams& initParams) {
    BaseMenu::Init(initParams);
    const auto* action = ParamAt<std::function<void()>>(initParams, 0);
    // Without an action the field is emptied, so one left from an earlier showing cannot run.
    onClose = action ? *action : std::function<void()>();
    PreselectDeviceLanguage();
}

// Goes through OnClick, so a match switches the language, shows the mark and unlocks done. If no
// entry has the suggested code, nothing is marked and done stays locked until a tap.
void ChooseLanguagePopup::PreselectDeviceLanguage() {
    // Only before anything is marked and before the user has ever chosen: then the
    // device's language is the likely answer, and one tap on done confirms it.
    if (ChooseLanguageItem::Current() || AppContext::Current().Prefs().HasKey(TermLocalization::LanguageKey))
        return;
    const std::string suggested = Localization::Current().SuggestedLanguage();
    for (const auto& item : items) {
        if (!suggested.empty() && item->config.code == suggested)
            item->OnClick();
    }
}

// Runs the action after the base class has hidden the menu. A second Hide without a new Init finds
// no action and just hides.
void ChooseLanguagePopup::Hide() {
    BaseMenu::Hide();
    // Cleared before it runs: the action may open this popup again.
    auto action = std::move(onClose);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    onClose = nullptr;
    if (action)
        action();
}

// Hide comes first, so the caller's action has already run when the preferences are looked at.
void ChooseLanguagePopup::OnCloseClicked() {
    Hide();
    auto& prefs = AppContext::Current().Prefs();
    // The stored key limits the tutorial event to the first confirmation; later ones find it and
    // skip this.
    if (!prefs.HasKey(FirstOpenLanguageKey)) {
        prefs.SetInt(FirstOpenLanguageKey, 1);
        FirebaseManager::event_tutorial("language");
    }
    if (auto ads = AdsManager::ins())
        ads->HideMrec(true);
}

} // namespace tintora
