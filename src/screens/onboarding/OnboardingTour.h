#pragma once
// OnboardingTour: the steps the scripted tour (--demo) takes through this folder's screens,
// as plain data for the app's DemoTour (name, action, seconds to let pass before the
// screenshot):
//   FirstRunSteps — the language list (switched to Spanish and back to English), then the
//     onboarding: welcome, each questionnaire page with answers chosen, the closing panel,
//     and home. Starts from the first-run state start-up leaves (the language list open over
//     home); opens the list itself when it is not open.
//   SettingsSteps — the settings popup, the tutorial's pages, back to settings and home.
// Actions press the real buttons. Main thread only.

#include <functional>
#include <string>
#include <vector>

namespace tintora {

struct OnboardingTourStep {
    std::string name;
    std::function<void()> action;
    double settleSeconds = 0.6;
};

struct OnboardingTour {
    static std::vector<OnboardingTourStep> FirstRunSteps();
    static std::vector<OnboardingTourStep> SettingsSteps();
};

} // namespace tintora
