#pragma once
// OnboardingScreens: registers the first-run and settings screens of this folder —
// "ChooseLanguagePopup", "FirstPopup", "SettingPopup" and "TutorialPopup", all on the popup
// layer — with the current context's UITemplates. Call once at start-up, before the first
// Show. Main thread only.

namespace tintora {

struct OnboardingScreens {
    static void RegisterTemplates();
};

} // namespace tintora
