/*
 * Binds each popup class to its Identifier, the same string that UIManager::Show is given, so a
 * new popup in this folder needs its own line here to be shown by name.
 */
#include "screens/onboarding/OnboardingScreens.h"

#include "framework/UITemplates.h"
#include "screens/onboarding/ChooseLanguagePopup.h"
#include "screens/onboarding/FirstPopup.h"
#include "screens/onboarding/SettingPopup.h"
#include "screens/onboarding/TutorialPopup.h"

namespace tintora {

void OnboardingScreens::RegisterTemplates() {
    UITemplates::Register<ChooseLanguagePopup>(ChooseLanguagePopup::Identifier);
    UITemplates::Register<FirstPopup>(FirstPopup::Identifier);
    UITemplates::Register<SettingPopup>(SettingPopup::Identifier);
    UITemplates::Register<TutorialPopup>(TutorialPopup::Identifier);
}

} // namespace tintora
