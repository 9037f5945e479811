/*
 * Drives the tutorial and settings popups through taps, the back key and stepped frames, then
 * checks both what they display and what they store or switch. The helpers before the tests read
 * the visible page, the lit dot and a button's visibility from the widgets, so the expectations do
 * not depend on a popup's own page counter. Settings are checked in two places, the switch's
 * sprite or icon and the preference or service behind it. Popups are reused between showings,
 * which is why several tests hide one and show it again.
 */
#include "OnboardingRig.h"

#include "engine/core/Input.h"
#include "engine/core/Preferences.h"
#include "engine/platform/InMemoryBackgroundTimer.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/IconView.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "framework/SwitchMenu.h"
#include "framework/UITemplates.h"
#include "painting/GapPreference.h"
#include "painting/GapSettings.h"
#include "painting/SoundSetting.h"
#include "screens/onboarding/ButtonRemindersSetting.h"
#include "screens/onboarding/ChooseLanguagePopup.h"
#include "screens/onboarding/SettingPopup.h"
#include "screens/onboarding/TutorialPopup.h"
#include "screens/shell/ScreenServices.h"
#include "screens/widgets/ButtonAnalyticsSetting.h"
#include "screens/widgets/ButtonGapSetting.h"
#include "screens/widgets/ButtonSoundSetting.h"
#include "screens/widgets/Toast.h"
#include "services/analytics/AnalyticsServices.h"

#include <gtest/gtest.h>

using namespace tintora;
using namespace tintora::test;

namespace {

// Index of the visible page, or -1 when there is none. Visibility is asked relative to the page's
// parent, so the answer depends on the page itself and not on whether the popup is on screen. A
// second visible page is reported as a failure, and the later index is returned.
int ShownPage(const TutorialPopup& popup) {
    int shown = -1;
    for (std::size_t i = 0; i < popup.pages.size(); ++i) {
        if (popup.pages[i]->isVisibleTo(popup.pages[i]->parentWidget())) {
            EXPECT_EQ(shown, -1) << "one page at a time";
            shown = static_cast<int>(i);
        }
    }
    return shown;
}

// The page indicator: which dot is lit, each at its sprite's own size.
int LitDot(const TutorialPopup& popup) {
    int lit = -1;
    for (std::size_t i = 0; i < popup.dots.size(); ++i) {
        const auto& sprite = popup.dots[i]->GetSprite();
        // The on and off sprites may differ in width, so a dot has to be resized whenever its
        // sprite is swapped.
        EXPECT_EQ(RectTransform::Of(*popup.dots[i]).sizeDelta().x, sprite->rect.width);
        if (sprite == popup.dotOnSprite)
            lit = static_cast<int>(i);
        else
            EXPECT_EQ(sprite, popup.dotOffSprite);
    }
    return lit;
}

// Asks up to the window, so a button inside a hidden container counts as hidden too, even if the
// button itself was not hidden.
bool Shown(QAbstractButton* button) {
    return button->isVisibleTo(button->window());
}

// Press and release are queued in separate frames, so the press is handled on its own and the next
// call starts with the key up again. Each call therefore advances the loop by two frames.
void PressBack(OnboardingRig& rig) {
    rig.ctx.GetInput().QueueKey(Qt::Key_Escape, true);
    rig.Frames(1);
    rig.ctx.GetInput().QueueKey(Qt::Key_Escape, false);
    rig.Frames(1);
}

} // namespace

TEST(TutorialPopup, ThreePagesWithGotItInsteadOfNextOnTheLastAndEveryShowStartsOver) {
    OnboardingRig rig;
    auto popup = rig.Show<TutorialPopup>(TutorialPopup::Identifier);
    ASSERT_EQ(popup->pages.size(), 3u);
    ASSERT_EQ(popup->dots.size(), 3u);
    EXPECT_EQ(ShownPage(*popup), 0);
    EXPECT_EQ(LitDot(*popup), 0);
    EXPECT_TRUE(Shown(popup->buttonNext));
    EXPECT_FALSE(Shown(popup->buttonGotIt));

    OnboardingRig::Tap(popup->buttonNext);
    EXPECT_EQ(ShownPage(*popup), 1);
    EXPECT_EQ(LitDot(*popup), 1);
    EXPECT_TRUE(Shown(popup->buttonNext));
    OnboardingRig::Tap(popup->buttonNext);
    EXPECT_EQ(ShownPage(*popup), 2);
    EXPECT_EQ(LitDot(*popup), 2);
    EXPECT_FALSE(Shown(popup->buttonNext));
    EXPECT_TRUE(Shown(popup->buttonGotIt));

    ASSERT_TRUE(OnboardingRig::Tap(popup->buttonGotIt));
    EXPECT_FALSE(UIManager::IsSpecificUIShown(TutorialPopup::Identifier));
    auto again = rig.Show<TutorialPopup>(TutorialPopup::Identifier);
    // The second showing returns the same object, so it still holds the last page from before
    // unless showing it resets the page, the dots and the buttons.
    EXPECT_EQ(again, popup);
    EXPECT_EQ(ShownPage(*again), 0);
    EXPECT_TRUE(Shown(again->buttonNext));

    // The back key closes it as the close button does, except while screens slide.
    UITemplates::Register<BaseMenu>("From");
    UITemplates::Register<BaseMenu>("To");
    UIManager::Show("From");
    // The order matters: the switch closes open popups as it starts, so the tutorial is shown
    // after it, while the slide is still running.
    SwitchMenu::Switch("From", "To", false); // a full screen coming in closes the popups
    UIManager::Show(TutorialPopup::Identifier);
    ASSERT_TRUE(SwitchMenu::IsSwitching());
    PressBack(rig);
    EXPECT_TRUE(UIManager::IsSpecificUIShown(TutorialPopup::Identifier)) << "ignored during a slide";
    // A tenth of a second beyond the slide's length makes sure it has ended before the key is
    // tried again.
    rig.Seconds(SwitchMenu::SlideDuration + 0.1);
    ASSERT_FALSE(SwitchMenu::IsSwitching());
    PressBack(rig);
    EXPECT_FALSE(UIManager::IsSpecificUIShown(TutorialPopup::Identifier));
}

TEST(SettingPopup, OpensTheLanguageListAndTheTutorialSwitchesSoundAndShowsTheLanguage) {
    OnboardingRig rig;
    auto popup = rig.Show<SettingPopup>(SettingPopup::Identifier);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->textLanguage->Text(), "English");

    ASSERT_TRUE(popup->soundSwitch);
    // The starting state is read and not assumed, so the expectations hold either way: with sound
    // on, the first tap stores 0 and shows "sound_off", and the second brings "sound_on" back.
    const bool before = SoundSetting::IsSoundOn();
    ASSERT_TRUE(OnboardingRig::Tap(popup->soundSwitch->button));
    EXPECT_EQ(SoundSetting::IsSoundOn(), !before);
    // The fallback of -1 tells a missing key apart from a stored 0.
    EXPECT_EQ(rig.ctx.Prefs().GetInt(SoundSetting::kKey, -1), before ? 0 : 1);
    auto speaker = [&] { return popup->soundIcon->IconName(); };
    EXPECT_EQ(speaker(), before ? "sound_off" : "sound_on") << "the row's icon shows the switch";
    ASSERT_TRUE(OnboardingRig::Tap(popup->soundSwitch->button));
    EXPECT_EQ(speaker(), before ? "sound_on" : "sound_off");
    // Switched elsewhere while the popup was closed: the next showing tells.
    UIManager::Hide(SettingPopup::Identifier);
    SoundSetting::SetIsSoundOn(false);
    rig.Show<SettingPopup>(SettingPopup::Identifier);
    EXPECT_EQ(speaker(), "sound_off");
    // The setting is turned on behind the open popup, then tapped. The tap has to toggle the
    // stored value, on to off; a switch toggling from the state it showed last, off, would end up
    // on.
    SoundSetting::SetIsSoundOn(true);
    ASSERT_TRUE(OnboardingRig::Tap(popup->soundSwitch->button));
    EXPECT_EQ(speaker(), "sound_off");

    ASSERT_TRUE(OnboardingRig::Tap(popup->buttonLanguage));
    // The lookup returns the shown menu, and the cast gives null if it is of another type, so the
    // assertion below covers both cases.
    auto languages =
        RefCast<ChooseLanguagePopup>(UIManager::IsSpecificUIShown(ChooseLanguagePopup::Identifier));
    ASSERT_TRUE(languages);
    EXPECT_FALSE(languages->onClose) << "opened without an action";
    rig.Frames(1);
    // The language is changed directly and not by a tap in the list, so the row has to react to
    // the change itself while the settings stay open underneath.
    Localization::Current().SetCurrentLanguage("pt");
    EXPECT_EQ(popup->textLanguage->Text(), "Português") << "the row follows a switch made meanwhile";
    languages->Hide();

    ASSERT_TRUE(OnboardingRig::Tap(popup->buttonGuide));
    EXPECT_TRUE(UIManager::IsSpecificUIShown(TutorialPopup::Identifier));
    UIManager::Hide(TutorialPopup::Identifier);
    EXPECT_TRUE(UIManager::IsSpecificUIShown(SettingPopup::Identifier))
        << "the tutorial opens over the settings";

    // The back key leaves the settings open; close shuts them.
    PressBack(rig);
    EXPECT_TRUE(UIManager::IsSpecificUIShown(SettingPopup::Identifier));
    ASSERT_TRUE(OnboardingRig::Tap(popup->buttonClose));
    EXPECT_FALSE(UIManager::IsSpecificUIShown(SettingPopup::Identifier));
}

TEST(SettingPopup, TheCloseGapsSwitchIsKept) {
    OnboardingRig rig;
    auto popup = rig.Show<SettingPopup>(SettingPopup::Identifier);
    ASSERT_TRUE(popup && popup->gapSwitch);
    EXPECT_EQ(popup->gapSwitch->bg->GetSprite(), popup->gapSwitch->spriteBgOn) << "on by default";
    ASSERT_TRUE(OnboardingRig::Tap(popup->gapSwitch->button));
    // The stored value is checked as well as the effective one, because the gap preference is on
    // by default and reading it alone would not show that the tap was saved.
    EXPECT_EQ(rig.ctx.Prefs().GetInt(GapSettings::PreferenceKey, -1), 0);
    EXPECT_FALSE(GapPreference::IsOn());
    EXPECT_EQ(popup->gapSwitch->bg->GetSprite(), popup->gapSwitch->spriteOff);
    ASSERT_TRUE(OnboardingRig::Tap(popup->gapSwitch->button));
    EXPECT_TRUE(GapPreference::IsOn());
}

TEST(SettingPopup, TheUsageStatisticsSwitchStopsAnalyticsAndIsKept) {
    OnboardingRig rig;
    auto popup = rig.Show<SettingPopup>(SettingPopup::Identifier);
    ASSERT_TRUE(popup && popup->analyticsSwitch);
    EXPECT_EQ(popup->analyticsSwitch->bg->GetSprite(), popup->analyticsSwitch->spriteBgOn) << "on by default";
    // Drops whatever was logged while the popup was set up and shown, so the checks below see only
    // events from here on.
    rig.analytics->Clear();
    ASSERT_TRUE(OnboardingRig::Tap(popup->analyticsSwitch->button));
    EXPECT_EQ(rig.ctx.Prefs().GetInt(AnalyticsServices::EnabledKey, -1), 0);
    EXPECT_EQ(popup->analyticsSwitch->bg->GetSprite(), popup->analyticsSwitch->spriteOff);
    AnalyticsServices::Current().Analytics().LogEvent("category_selected", {});
    EXPECT_TRUE(rig.analytics->EventNames().empty());
    ASSERT_TRUE(OnboardingRig::Tap(popup->analyticsSwitch->button));
    EXPECT_EQ(rig.ctx.Prefs().GetInt(AnalyticsServices::EnabledKey, -1), 1);
    AnalyticsServices::Current().Analytics().LogEvent("category_selected", {});
    // Exactly one event is expected though the same one was logged twice. The call made while the
    // switch was off is dropped and not delivered later, and turning the switch back on adds no
    // event of its own.
    EXPECT_EQ(rig.analytics->EventNames(), std::vector<std::string>{"category_selected"});
}

// The switch shows the timer as it is (off by default, nothing switched by showing it);
// a tap turns it on; where the desktop cannot, a toast says why and the switch stays off.
TEST(SettingPopup, TheRemindersWhileClosedSwitchDrivesTheTimerAndSaysWhenItCannot) {
    OnboardingRig rig;
    auto timer = std::make_shared<InMemoryBackgroundTimer>();
    // Installed before the popup is shown, so the switch takes its first state from this timer.
    ScreenServices::Current().remindersTimer = timer;
    auto popup = rig.Show<SettingPopup>(SettingPopup::Identifier);
    ASSERT_TRUE(popup && popup->remindersSwitch);
    auto& control = *popup->remindersSwitch;
    EXPECT_EQ(control.bg->GetSprite(), control.spriteOff);
    EXPECT_EQ(timer->calls, 0);

    ASSERT_TRUE(OnboardingRig::Tap(control.button));
    EXPECT_TRUE(timer->enabled);
    EXPECT_EQ(control.bg->GetSprite(), control.spriteBgOn);
    ASSERT_TRUE(OnboardingRig::Tap(control.button));
    EXPECT_FALSE(timer->enabled);

    // The switch is off at this point, so the tap is an attempt to turn the timer on, and the
    // prepared result makes it fail. The toast must equal the translated term exactly, so the
    // detail "no bus" does not appear in it.
    timer->nextResult = {BackgroundTimerResult::Status::NoUserSession, "no bus"};
    ASSERT_TRUE(OnboardingRig::Tap(control.button));
    EXPECT_FALSE(timer->enabled);
    EXPECT_EQ(control.bg->GetSprite(), control.spriteOff);
    ASSERT_NE(Toast::Showing(), nullptr);
    EXPECT_EQ(Toast::Showing()->Text().toStdString(), Localization::Translate("Noti_NoUserSession"));

    // The failed attempt left the switch off, so this tap tries to turn it on again. For a general
    // failure the toast carries the detail text. The earlier toast may still be up, so it is the
    // text and not the toast's presence that proves the new message.
    timer->nextResult = {BackgroundTimerResult::Status::Failed, "Unit not found."};
    ASSERT_TRUE(OnboardingRig::Tap(control.button));
    ASSERT_NE(Toast::Showing(), nullptr);
    EXPECT_TRUE(Toast::Showing()->Text().contains("Unit not found."))
        << Toast::Showing()->Text().toStdString();
}
