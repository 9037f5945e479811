#pragma once
// OnboardingPages: the content of the onboarding's five questionnaire pages, in order —
// who is colouring (one answer), what the app can help with, the kinds of picture liked
// (the catalogue's own categories and icons), favourite palettes (the shipped palettes'
// swatches) and brushes to try (the brush list's icons). The last four take several
// answers. Pictures come from the app's resources or are drawn here; a category or brush
// without its icon is left out, a drawn answer whose picture is missing keeps its caption.
// Main thread only.

#include "screens/onboarding/OnboardingPage.h"

#include <vector>

namespace tintora {

struct OnboardingPages {
    static std::vector<OnboardingPage> Build();

    static OnboardingPage Gender();
    static OnboardingPage Help();
    static OnboardingPage Artwork();
    static OnboardingPage Palettes();
    static OnboardingPage Brushes();
};

} // namespace tintora
