/*
 * Builds the settings sheet in Awake as a column of rows: switch rows, whose behaviour sits in a
 * component on a child GameObject, followed by link rows that open another popup. Two parts of the
 * sheet show state that can change elsewhere. The language name is refreshed by a subscription to
 * Localization::Changed, and the sound icon by the switch's own event and again at each showing.
 * The close and link handlers also deal with the ads, when an AdsManager exists.
 */
#include "screens/onboarding/SettingPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Card.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/IconView.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RoundButton.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Theme.h"
#include "framework/UIManager.h"
#include "painting/SoundSetting.h"
#include "screens/onboarding/ButtonRemindersSetting.h"
#include "screens/onboarding/ChooseLanguagePopup.h"
#include "screens/onboarding/ClickWiring.h"
#include "screens/onboarding/LanguageConfigs.h"
#include "screens/onboarding/PopupKit.h"
#include "screens/onboarding/TutorialPopup.h"
#include "screens/widgets/ButtonAnalyticsSetting.h"
#include "screens/widgets/ButtonGapSetting.h"
#include "screens/widgets/ButtonSoundSetting.h"
#include "screens/widgets/CardButton.h"
#include "screens/widgets/UiFactory.h"
#include "services/ads/AdsManager.h"

namespace tintora {

namespace {
constexpr float RowTop = 220.f;
constexpr float RowHeight = 170.f;
constexpr float RowGap = 24.f;
// Has to match the rows that Build adds, as the sheet's height is derived from it.
constexpr float RowCount = 6.f;
// Comes to 220 + 6 * 194 + 60 = 1444 units. The last row's gap is counted too, which leaves 84
// units below that row.
constexpr float SheetHeight = RowTop + RowCount * (RowHeight + RowGap) + 60.f;

// Rows count from 0: row 0 starts 220 units down and row 5 at 220 + 5 * 194 = 1190, ending at
// 1360.
AnchoredRect RowPlace(int row) {
    return UiFactory::TopBand(RowTop + static_cast<float>(row) * (RowHeight + RowGap), RowHeight, 40.f);
}

// The icon disc and caption every row starts with; returns the caption.
TextLabel& RowStart(QWidget& row, const char* icon, const char* term, float captionRight,
                    IconView** iconOut = nullptr) {
    const Theme& t = Theme::Default();
    auto* disc =
        UiFactory::Add<FillImage>(row, AnchoredRect::Fixed({0.f, 0.5f}, {104.f, 104.f}, {32.f, 0.f}));
    disc->SetColor(t.accentSoft);
    // Half of the 104 unit side, which makes the square a circle.
    disc->SetCornerRadius(52.f);
    auto* glyph = UiFactory::Add<IconView>(*disc, AnchoredRect::Fixed({0.5f, 0.5f}, {56.f, 56.f}));
    glyph->SetIcon(icon);
    glyph->SetColor(t.accent);
    if (iconOut)
        *iconOut = glyph;
    // The disc ends at 32 + 104 = 136 units, so a left inset of 166 leaves 30 units before the
    // caption. The right inset comes from the caller, who knows what else stands in the row.
    auto* caption = UiFactory::TermLabel(row, UiFactory::Inset(166.f, 0.f, captionRight, 0.f), term,
                                         t.headingSize, QFont::DemiBold, Qt::AlignLeft | Qt::AlignVCenter);
    caption->SetWordWrap(true);
    return *caption;
}

// Everything is placed on the button's Face and not on the sheet, so it belongs to the card that
// is pressed. The chevron takes up the last 88 units (36 + 52), so captionRight has to be larger
// than that.
CardButton& LinkRow(QWidget& sheet, int row, const char* icon, const char* term, float captionRight) {
    const Theme& t = Theme::Default();
    auto* button = UiFactory::Add<CardButton>(sheet, RowPlace(row));
    button->Face().SetColor(t.surfaceVariant);
    button->Face().SetShadow(false);
    RowStart(button->Face(), icon, term, captionRight);
    auto* chevron = UiFactory::Add<IconView>(button->Face(),
                                             AnchoredRect::Fixed({1.f, 0.5f}, {52.f, 52.f}, {-36.f, 0.f}));
    chevron->SetIcon("chevron_right");
    chevron->SetColor(t.textSecondary);
    return *button;
}
} // namespace

SettingPopup::SettingPopup() {
    _UILayer = eUILayer::Popup;
}

void SettingPopup::Awake() {
    // Must come first: it creates the buttons wired below and the label that ShowLanguageName
    // fills.
    Build();
    const auto self = SelfRef<SettingPopup>();
    ClickWiring::OnClick(buttonClose, self, &SettingPopup::OnClose);
    ClickWiring::OnClick(buttonLanguage, self, &SettingPopup::OnLanguage);
    ClickWiring::OnClick(buttonGuide, self, &SettingPopup::OnGuide);
    // The callback holds a bare this, so the token is kept for OnDestroy to end the subscription;
    // without that a later language change would call into a destroyed popup.
    languageToken = Localization::Changed().Subscribe([this] { ShowLanguageName(); });
    // The event reports only changes, so the name for the language already in use is set once by
    // hand.
    ShowLanguageName();
}

void SettingPopup::OnDestroy() {
    Localization::Changed().Unsubscribe(languageToken);
}

void SettingPopup::Build() {
    const Theme& t = Theme::Default();
    Card& sheet = PopupKit::Sheet(Widget(), {940.f, SheetHeight});
    PopupKit::Title(sheet, "Settings_Title");
    buttonClose = &PopupKit::CloseButton(sheet);

    // Filled in by SwitchRow with the row's glyph. The row starts out with the "sound_on" icon
    // whatever the setting, and OnEnable puts the right one in.
    IconView* speaker = nullptr;
    soundSwitch =
        SwitchRow<ButtonSoundSetting>(sheet, 0, "sound_on", "Settings_Sound", "ButtonSoundSetting", &speaker);
    soundIcon = speaker;
    soundSwitch->OnChanged.Subscribe([this](bool) { ShowSoundIcon(); });
    analyticsSwitch = SwitchRow<ButtonAnalyticsSetting>(sheet, 1, "statistics", "Settings_Analytics",
                                                        "ButtonAnalyticsSetting");
    gapSwitch = SwitchRow<ButtonGapSetting>(sheet, 2, "bucket", "Settings_CloseGaps", "ButtonGapSetting");
    remindersSwitch = SwitchRow<ButtonRemindersSetting>(sheet, 3, "reminder", "Settings_RemindersClosed",
                                                        "ButtonRemindersSetting");

    // The language name is 300 units wide and ends 104 from the right edge, so it starts 404 units
    // in; a caption inset of 420 keeps the two 16 units apart.
    CardButton& language = LinkRow(sheet, 4, "language", "Settings_Language", 420.f);
    textLanguage =
        UiFactory::Label(language.Face(), AnchoredRect::Fixed({1.f, 0.5f}, {300.f, 90.f}, {-104.f, 0.f}),
                         t.bodySize, QFont::Normal, Qt::AlignRight | Qt::AlignVCenter);
    textLanguage->SetColor(t.textSecondary);
    buttonLanguage = &language;
    buttonGuide = &LinkRow(sheet, 5, "help", "Settings_HowToPaint", 110.f);
}

// The template can be defined here, and not in the header, because Build in this file is its only
// user.
template <class Switch>
Ref<Switch> SettingPopup::SwitchRow(Card& sheet, int row, const char* icon, const char* term,
                                    const char* objectName, IconView** iconOut) {
    const Theme& t = Theme::Default();
    // A plain row with the switch at its end.
    auto* card = UiFactory::Add<Card>(sheet, RowPlace(row));
    card->SetColor(t.surfaceVariant);
    card->SetShadow(false);
    RowStart(*card, icon, term, 240.f, iconOut);
    auto switchObject = GameObject::Create(objectName, GetGameObjectRef());
    // Kept inactive while the component is added and its switch built, so the object becomes
    // active only once the control is in place and named.
    switchObject->SetActive(false);
    Ref<Switch> control = switchObject->template AddComponent<Switch>();
    control->BuildSettingSwitch(*card, AnchoredRect::Fixed({1.f, 0.5f}, {176.f, 96.f}, {-36.f, 0.f}));
    control->SetAccessibleTerm(term);
    switchObject->SetActive(true);
    return control;
}

void SettingPopup::OnEnable() {
    BaseMenu::OnEnable();
    // The sound may have been switched elsewhere (the painting screen) since the last showing.
    ShowSoundIcon();
}

void SettingPopup::ShowSoundIcon() {
    // Empty until Build has run and again once the widget is gone, so the icon is set only while
    // there is one.
    if (soundIcon)
        soundIcon->SetIcon(SoundSetting::IsSoundOn() ? "sound_on" : "sound_off");
}

void SettingPopup::ShowLanguageName() {
    if (!textLanguage)
        return;
    const auto languages = LanguageConfigs::I();
    // With no language list, or a current language the list does not know, this stays null and the
    // row shows no name.
    const LanguageConfig* current =
        languages ? languages->Find(Localization::Current().CurrentLanguage()) : nullptr;
    textLanguage->SetText(current ? current->name : std::string());
}

void SettingPopup::OnClose() {
    // The sheet is hidden before the ads are dealt with, and it closes in the same way when there
    // is no AdsManager.
    Hide();
    if (auto ads = AdsManager::ins()) {
        ads->HideMrec(true);
        ads->ShowInterWithSplash();
    }
}

void SettingPopup::OnLanguage() {
    UIManager::Show(ChooseLanguagePopup::Identifier);
}

void SettingPopup::OnGuide() {
    // The settings are not hidden here, so they are still open when the tutorial closes; the
    // tour's "settings-closed" step counts on finding them.
    UIManager::Show(TutorialPopup::Identifier);
    if (auto ads = AdsManager::ins())
        ads->HideMrec(true);
}

} // namespace tintora
