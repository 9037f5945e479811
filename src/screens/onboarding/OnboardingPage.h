#pragma once
// OnboardingPage: the content of one questionnaire page — the question and its hint (terms),
// whether several answers may be chosen, and the answers in display order.

#include "screens/onboarding/FirstPopupItemInfo.h"

#include <string>
#include <vector>

namespace tintora {

struct OnboardingPage {
    std::string titleTerm;
    std::string hintTerm;
    bool isSelectMultiple = false;
    std::vector<FirstPopupItemInfo> items;
};

} // namespace tintora
