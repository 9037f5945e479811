#pragma once
// SettingPopup ("SettingPopup"): the small settings sheet — the sound switch, the usage
// statistics (analytics) switch, the "Close gaps in lines" switch, the language (opens the
// language list; the row shows the current language) and the drawing tutorial.
// Closing hides it, hides the medium rectangle ad with the banner back and offers an
// interstitial behind the loading overlay; opening the tutorial also hides the medium
// rectangle. The back key does nothing here. Main thread only.

#include "engine/core/Event.h"
#include "framework/BaseMenu.h"

#include <QAbstractButton>
#include <QPointer>

namespace tintora {

class ButtonAnalyticsSetting;
class ButtonGapSetting;
class ButtonRemindersSetting;
class ButtonSoundSetting;
class Card;
class IconView;
class TextLabel;

class SettingPopup : public BaseMenu {
public:
    static constexpr const char* Identifier = "SettingPopup";

    QPointer<QAbstractButton> buttonClose;
    QPointer<QAbstractButton> buttonLanguage;
    QPointer<QAbstractButton> buttonGuide;
    Ref<ButtonSoundSetting> soundSwitch;
    Ref<ButtonAnalyticsSetting> analyticsSwitch;
    Ref<ButtonRemindersSetting> remindersSwitch;
    Ref<ButtonGapSetting> gapSwitch;
    // The current language's name on the language row.
    QPointer<TextLabel> textLanguage;
    // The sound row's icon: a speaker with waves while sound is on, crossed out while off.
    QPointer<IconView> soundIcon;

    SettingPopup();

    void OnClose();
    void OnLanguage();
    void OnGuide();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Build();
    template <class Switch>
    Ref<Switch> SwitchRow(Card& sheet, int row, const char* icon, const char* term, const char* name,
                          IconView** iconOut = nullptr);
    void ShowLanguageName();
    void ShowSoundIcon();

    Event<>::Token languageToken = 0;
};

} // namespace tintora
