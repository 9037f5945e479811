// The onboarding and settings popups in every offered language on a small phone (450 x 800
// pixels), and in English in one window of each shape: every shown text fits its place
// (nothing cut or running over), every shown button takes a click at its centre, and no
// popup grows wider than a reader takes in. Screenshots of each state in each language are kept
// to look at.

#include "OnboardingRig.h"
#include "support/AccessibilityAudit.h"
#include "support/ClippedTexts.h"
#include "support/PopupWidth.h"
#include "support/ShotSettings.h"
#include "support/UnreachableButtons.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Theme.h"
#include "engine/ui/WidgetScreenshot.h"
#include "screens/onboarding/ChooseLanguageItem.h"
#include "screens/onboarding/ChooseLanguagePopup.h"
#include "screens/onboarding/FirstPopup.h"
#include "screens/onboarding/FirstPopupContent.h"
#include "screens/onboarding/FirstPopupItem.h"
#include "screens/onboarding/LanguageConfigs.h"
#include "screens/onboarding/SettingPopup.h"
#include "screens/onboarding/TutorialPopup.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

using namespace tintora;
using namespace tintora::test;

namespace {

QString ShotFolder() {
    return QDir::tempPath() + "/tintora-onboarding-shots";
}

// `open` brings the screen into the named state and returns the widget to check. The states are
// not independent: several start from where the one before left the onboarding.
struct State {
    std::string name;
    std::function<QWidget*(OnboardingRig&)> open;
};

// Reuses the onboarding if one exists, so its page and answers carry over from state to state.
Ref<FirstPopup> Onboarding(OnboardingRig& rig) {
    auto popup = FirstPopup::I();
    if (!popup)
        popup = rig.Show<FirstPopup>(FirstPopup::Identifier);
    return popup;
}

// Opens the onboarding on page `page` with its first answers chosen.
QWidget* OnboardingPage(OnboardingRig& rig, int page) {
    auto popup = Onboarding(rig);
    // The welcome panel is passed only if it is still up; on later pages the index is already
    // above 0.
    if (popup->pageIndex == 0 && popup->getStart->isVisibleTo(&popup->Widget()))
        OnboardingRig::Tap(popup->buttonGetStart);
    // Only goes forward, so pages must be asked for in rising order and must exist.
    while (popup->pageIndex < page)
        OnboardingRig::Tap(popup->buttonSkip);
    const auto& entries = popup->pages[static_cast<std::size_t>(page)]->Entries();
    // Page 0 takes one answer and the others two. An answer that is already selected is left
    // alone, because a second tap on a multiple-choice page would take it back.
    for (std::size_t i = 0; i < entries.size() && i < (page == 0 ? 1u : 2u); ++i) {
        if (!entries[i]->IsSelected())
            OnboardingRig::Tap(entries[i]->button);
    }
    // Lets the slide and growth finish, so texts and buttons are measured at their final place.
    rig.Seconds(1.0);
    return &popup->Widget();
}

std::vector<State> States() {
    std::vector<State> states;
    states.push_back({"language", [](OnboardingRig& rig) {
                          auto popup = rig.Show<ChooseLanguagePopup>(ChooseLanguagePopup::Identifier);
                          // Tapping the current language marks it and unlocks the close button
                          // without changing the language being checked.
                          for (const auto& item : popup->Items()) {
                              if (item->config.code == Localization::Current().CurrentLanguage())
                                  OnboardingRig::Tap(item->button);
                          }
                          return &popup->Widget();
                      }});
    states.push_back({"welcome", [](OnboardingRig& rig) { return &Onboarding(rig)->Widget(); }});
    // The page number is captured by value, as the functions run after this loop has ended.
    for (int page = 0; page < 5; ++page)
        states.push_back({"page" + std::to_string(page),
                          [page](OnboardingRig& rig) { return OnboardingPage(rig, page); }});
    // Relies on page 4 being the state just before: a single skip from there brings up the closing
    // panel.
    states.push_back({"end", [](OnboardingRig& rig) {
                          auto popup = Onboarding(rig);
                          OnboardingRig::Tap(popup->buttonSkip);
                          rig.Seconds(0.5);
                          return &popup->Widget();
                      }});
    states.push_back({"settings", [](OnboardingRig& rig) {
                          return &rig.Show<SettingPopup>(SettingPopup::Identifier)->Widget();
                      }});
    for (int page = 0; page < 3; ++page) {
        // Starts from a newly shown tutorial and taps next `page` times, so "tutorial2" taps
        // twice.
        states.push_back({"tutorial" + std::to_string(page), [page](OnboardingRig& rig) {
                              auto popup = rig.Show<TutorialPopup>(TutorialPopup::Identifier);
                              for (int i = 0; i < page; ++i)
                                  OnboardingRig::Tap(popup->buttonNext);
                              return &popup->Widget();
                          }});
    }
    return states;
}

// Goes through every state in each of `languages` on a canvas of `size`.
void CheckEveryState(OnboardingRig& rig, QSize size, const std::vector<std::string>& languages) {
    rig.canvas.resize(size);
    const std::string at = std::to_string(size.width()) + "x" + std::to_string(size.height());
    // Affects only the file names. The 450 x 800 phone gives "welcome-de.png", while another
    // window shape puts its size in front, so the two tests don't overwrite each other's pictures.
    const bool shape = IsWindowShape(size) && size != QSize(450, 800);
    for (const std::string& code : languages) {
        Localization::Current().SetCurrentLanguage(code);
        // The states follow one another as a user would go through them; each language starts over.
        if (auto popup = FirstPopup::I())
            UIManager::DestroyMenu(*popup);
        // With the old onboarding destroyed, Onboarding() builds a new one that begins at the
        // welcome panel. Otherwise the second language would start on the closing panel of the
        // first.
        rig.Frames(1);
        for (const State& state : States()) {
            QWidget* root = state.open(rig);
            ASSERT_NE(root, nullptr) << state.name;
            // Gives the layout time to settle before anything is measured.
            rig.Frames(2);
            // Problems are added as failures without stopping, so one run lists them for every
            // state and language.
            for (const auto& text : ClippedTexts(*root))
                ADD_FAILURE() << at << " " << code << " " << state.name << ": " << text;
            for (const auto& button : UnreachableButtons(*root))
                ADD_FAILURE() << at << " " << state.name << ": a click does not reach " << button;
            for (const auto& problem : AccessibilityProblems(*root))
                ADD_FAILURE() << at << " " << code << " " << state.name << ": " << problem;
            EXPECT_LE(WidestCard(*root), ReadablePopupWidth)
                << at << " " << state.name << ": too wide to read";
            std::string stem = shape ? at + "-" : std::string();
            stem += state.name + "-" + code;
            const QString file = ShotFolder() + "/" + QString::fromStdString(stem) + ".png";
            EXPECT_TRUE(WidgetScreenshot::Save(UIManager::UICanvas(), file)) << file.toStdString();
            // The onboarding stays open because its states continue one another; the other popups
            // are hidden so they don't cover the next state. rfind with position 0 matches only
            // names that begin with "tutorial".
            if (state.name == "language" || state.name == "settings" || state.name.rfind("tutorial", 0) == 0)
                UIManager::Hide(state.name == "language"   ? ChooseLanguagePopup::Identifier
                                : state.name == "settings" ? SettingPopup::Identifier
                                                           : TutorialPopup::Identifier);
        }
    }
}

} // namespace

TEST(PopupLayout, EveryTextFitsInEveryLanguage) {
    OnboardingRig rig;
    const auto languages = LanguageConfigs::I();
    ASSERT_TRUE(languages);
    std::vector<std::string> codes;
    for (const auto& config : languages->configs)
        codes.push_back(config.code);
    // Twelve states are opened and saved for each language, so a language added to the
    // configuration is covered without touching this test.
    CheckEveryState(rig, {450, 800}, codes);
}

TEST(PopupLayout, EveryPopupFitsEveryWindowShape) {
    OnboardingRig rig;
    for (const ShotSetting& shape : WindowShapes()) {
        SCOPED_TRACE(std::to_string(shape.size.width()) + "x" + std::to_string(shape.size.height()));
        // One rig serves all shapes: each call resizes the canvas and destroys any onboarding left
        // by the shape before, so no page carries over.
        CheckEveryState(rig, shape.size, {shape.language});
    }
}
