/*
 * Plays the scripted onboarding tour from start to finish and checks that it really passes through
 * the screens it is meant to show. Each step's action is run, its settle time is stepped, and the
 * identifier of the popup then in front is noted. The first-run steps must come before the
 * settings steps, as both act on the same rig and their results are compared as one sequence.
 */
#include "OnboardingRig.h"

#include "save/GameData.h"
#include "screens/onboarding/OnboardingTour.h"

#include <gtest/gtest.h>

using namespace tintora;
using namespace tintora::test;

TEST(OnboardingTour, TheStepsGoThroughTheFirstRunAndTheSettingsAndEndAtHome) {
    OnboardingRig rig;
    std::vector<std::string> names;
    std::vector<std::string> popupsAfter;
    // An ASSERT inside the lambda leaves only the lambda, not the test. A step without an action
    // therefore shows up again as a wrong count further down.
    auto run = [&](const std::vector<OnboardingTourStep>& steps) {
        for (const auto& step : steps) {
            names.push_back(step.name);
            ASSERT_TRUE(step.action) << step.name;
            step.action();
            rig.Seconds(step.settleSeconds);
            const auto top = UIManager::GetCurrentMenuByLayer(eUILayer::Popup);
            // An empty name stands for no popup in front.
            popupsAfter.push_back(top ? top->UIIdentifier : "");
        }
    };
    run(OnboardingTour::FirstRunSteps());
    EXPECT_EQ(rig.Steps(), (std::vector<std::string>{"language", "get-stared", "gender", "can-help-you?",
                                                     "type-of-artwork", "favorite-palettes", "brushes-try"}))
        << "every page was answered and continued";
    EXPECT_FALSE(GameData::I().IsFirstTime());
    EXPECT_EQ(Localization::Current().CurrentLanguage(), "en");
    run(OnboardingTour::SettingsSteps());

    // Seventeen entries, one for each step of both runs: three on the language list, seven on the
    // onboarding, one with nothing open, then the settings around three tutorial steps, and
    // nothing open again.
    const std::vector<std::string> expected = {"ChooseLanguagePopup",
                                               "ChooseLanguagePopup",
                                               "ChooseLanguagePopup",
                                               "FirstPopup",
                                               "FirstPopup",
                                               "FirstPopup",
                                               "FirstPopup",
                                               "FirstPopup",
                                               "FirstPopup",
                                               "FirstPopup",
                                               "",
                                               "SettingPopup",
                                               "TutorialPopup",
                                               "TutorialPopup",
                                               "TutorialPopup",
                                               "SettingPopup",
                                               ""};
    // Must hold before the loop, which indexes both `popupsAfter` and `names` by the expected
    // length.
    ASSERT_EQ(popupsAfter.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(popupsAfter[i], expected[i]) << "after " << names[i];
}
