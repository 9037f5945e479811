/*
 * Builds lists of named steps whose actions drive the popups as a user would, by clicking their
 * buttons. The actions keep no popup between steps: each looks up the one on screen when it runs,
 * and does nothing if it is not there. The steps lean on one another, since each expects the
 * screen the step before has left, so they have to run in list order with none skipped.
 */
#include "screens/onboarding/OnboardingTour.h"

#include "framework/UIManager.h"
#include "screens/onboarding/ChooseLanguageItem.h"
#include "screens/onboarding/ChooseLanguagePopup.h"
#include "screens/onboarding/FirstPopup.h"
#include "screens/onboarding/FirstPopupContent.h"
#include "screens/onboarding/FirstPopupItem.h"
#include "screens/onboarding/SettingPopup.h"
#include "screens/onboarding/TutorialPopup.h"

#include <QAbstractButton>

namespace tintora {

namespace {
// Looks the popup up afresh at each call; callers test the result, as the popup may not be on
// screen.
template <class T> Ref<T> Shown(const char* identifier) {
    return RefCast<T>(UIManager::IsSpecificUIShown(identifier));
}

// Visibility is tested relative to the window, so a button inside a hidden panel is not pressed,
// while one in a window that is itself not shown still can be. A null, hidden or disabled button
// makes the step pass without effect.
void Press(QAbstractButton* button) {
    if (button && button->isVisibleTo(button->window()) && button->isEnabled())
        button->click();
}

// A code that is not in the list presses nothing and leaves the language as it was.
void ChooseLanguage(const std::string& code) {
    const auto popup = Shown<ChooseLanguagePopup>(ChooseLanguagePopup::Identifier);
    if (!popup)
        return;
    for (const auto& item : popup->Items()) {
        if (item && item->config.code == code)
            Press(item->button);
    }
}

// Taps the first `count` answers of the onboarding's current page.
void Answer(int count) {
    const auto popup = FirstPopup::I();
    // An index at or past the page count means there is no question page to answer, and the lookup
    // below would run out of range.
    if (!popup || popup->pageIndex >= static_cast<int>(popup->pages.size()))
        return;
    const auto& entries = popup->pages[static_cast<std::size_t>(popup->pageIndex)]->Entries();
    for (int i = 0; i < count && i < static_cast<int>(entries.size()); ++i)
        Press(entries[static_cast<std::size_t>(i)]->button);
}

// Takes a pointer to the member instead of the button, so that a step can name its button when the
// list is built and the popup is found only when the step runs.
void PressOnboarding(QPointer<QAbstractButton> FirstPopup::*button) {
    if (const auto popup = FirstPopup::I())
        Press((*popup.Get()).*button);
}
} // namespace

std::vector<OnboardingTourStep> OnboardingTour::FirstRunSteps() {
    std::vector<OnboardingTourStep> steps;
    steps.push_back({"language", [] {
                         // A list that is already open stays as it is, with the arguments it was
                         // opened with.
                         if (Shown<ChooseLanguagePopup>(ChooseLanguagePopup::Identifier))
                             return;
                         // Spelled out as std::function so that the argument handed to Show has
                         // this type and not the lambda's own closure type.
                         std::function<void()> onLanguageChosen = [] {
                             UIManager::Show(FirstPopup::Identifier);
                         };
                         UIManager::Show(ChooseLanguagePopup::Identifier, {onLanguageChosen});
                     }});
    steps.push_back({"language-es", [] { ChooseLanguage("es"); }});
    steps.push_back({"language-en", [] { ChooseLanguage("en"); }});
    steps.push_back({"onboarding-welcome", [] {
                         if (const auto popup = Shown<ChooseLanguagePopup>(ChooseLanguagePopup::Identifier))
                             Press(popup->buttonClose);
                     }});
    steps.push_back({"onboarding-gender", [] {
                         // The press has to come first, because Answer taps whichever page
                         // pageIndex names at that moment.
                         PressOnboarding(&FirstPopup::buttonGetStart);
                         Answer(1);
                     }});
    // The four steps share one action and differ only in name; what they show depends on the page
    // Continue leads to, so the names follow the order of OnboardingPages::Build. Two answers can
    // be chosen because these pages are multiple choice.
    for (const char* name :
         {"onboarding-help", "onboarding-artwork", "onboarding-palettes", "onboarding-brushes"}) {
        steps.push_back({name, [] {
                             PressOnboarding(&FirstPopup::buttonContinue);
                             Answer(2);
                         }});
    }
    // Get Start leads to the first of the five pages and the four steps above move on to pages two
    // to five, so this fifth Continue is the one that leaves the last page.
    steps.push_back({"onboarding-end", [] { PressOnboarding(&FirstPopup::buttonContinue); }});
    steps.push_back({"home", [] { PressOnboarding(&FirstPopup::buttonContinueEnd); }});
    return steps;
}

std::vector<OnboardingTourStep> OnboardingTour::SettingsSteps() {
    std::vector<OnboardingTourStep> steps;
    steps.push_back({"settings", [] { UIManager::Show(SettingPopup::Identifier); }});
    steps.push_back({"tutorial-1", [] {
                         if (const auto popup = Shown<SettingPopup>(SettingPopup::Identifier))
                             Press(popup->buttonGuide);
                     }});
    // The tutorial opens on its first page, so two presses of Next bring up the second and the
    // third.
    for (const char* name : {"tutorial-2", "tutorial-3"}) {
        steps.push_back({name, [] {
                             if (const auto popup = Shown<TutorialPopup>(TutorialPopup::Identifier))
                                 Press(popup->buttonNext);
                         }});
    }
    steps.push_back({"settings-again", [] {
                         if (const auto popup = Shown<TutorialPopup>(TutorialPopup::Identifier))
                             Press(popup->buttonGotIt);
                     }});
    steps.push_back({"settings-closed", [] {
                         if (const auto popup = Shown<SettingPopup>(SettingPopup::Identifier))
                             Press(popup->buttonClose);
                     }});
    return steps;
}

} // namespace tintora
