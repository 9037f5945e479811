// The ad calls of the first run and the settings, against the app's ad system on local
// networks: the banner comes back whenever the medium rectangle is put away, and closing
// the settings offers an interstitial behind the loading overlay.

#include "services/AdsRig.h"

#include "engine/ui/UICanvas.h"
#include "framework/UIManager.h"
#include "screens/onboarding/ChooseLanguageItem.h"
#include "screens/onboarding/ChooseLanguagePopup.h"
#include "screens/onboarding/FirstPopup.h"
#include "screens/onboarding/OnboardingScreens.h"
#include "screens/onboarding/SettingPopup.h"
#include "screens/startup/TermLocalization.h"

#include <QAbstractButton>
#include <algorithm>
#include <gtest/gtest.h>

using namespace tintora;
using namespace tintora::test;

namespace {

// Steps one frame on the ad rig's own loop so that Start has run before the menu is used.
template <class T> Ref<T> Show(AdsRig& ads, const char* identifier, const UIParams& params = {}) {
    auto menu = RefCast<T>(UIManager::Show(identifier, params));
    ads.Frames(1);
    return menu;
}

} // namespace

TEST(OnboardingAds, TheBannerReturnsWithTheMediumRectangleAwayAndSettingsOfferAnInterstitial) {
    AdsRig ads;
    ads.Build();
    // This test runs on the ad rig, not the onboarding one, so the translations and screen
    // templates are set up here by hand.
    Localization::Install(TermLocalization::LoadFromResources(QLocale::c()));
    OnboardingScreens::RegisterTemplates();
    // Counts over the whole log, so the numbers expected below are running totals and each one
    // builds on the steps before it.
    auto banners = [&] { return std::count(ads.logs.begin(), ads.logs.end(), "Show Banner"); };
    auto banner = ads.Sdk().objBannerLayout;
    ASSERT_TRUE(banner);
    EXPECT_FALSE(banner->ActiveSelf());

    auto language = Show<ChooseLanguagePopup>(ads, ChooseLanguagePopup::Identifier);
    // click() does nothing on a disabled button, so a language must be picked before the close
    // button responds.
    language->Items().front()->button->click();
    language->buttonClose->click();
    EXPECT_TRUE(banner->ActiveSelf()) << "closing the language list hides the medium rectangle, banner back";
    EXPECT_EQ(banners(), 1);

    auto onboarding = Show<FirstPopup>(ads, FirstPopup::Identifier);
    onboarding->buttonGetStart->click();
    EXPECT_EQ(banners(), 2) << "the medium rectangle is asked for when the questionnaire starts";
    // Four skips go from page 0 to page 4; the fifth, below, leaves the questionnaire.
    for (int page = 0; page < 4; ++page)
        onboarding->buttonSkip->click();
    EXPECT_EQ(banners(), 2) << "skipped pages ask for nothing";
    onboarding->buttonSkip->click();
    EXPECT_EQ(banners(), 3) << "leaving the last page puts the medium rectangle away";

    auto settings = Show<SettingPopup>(ads, SettingPopup::Identifier);
    settings->buttonGuide->click();
    EXPECT_EQ(banners(), 4) << "the tutorial puts the medium rectangle away";
    UIManager::Hide("TutorialPopup");
    ads.Ads()._timeWatchAdsLastest = 1000.f; // well past the interstitial capping
    // Stops here if no interstitial is ready, since the checks on the overlay and the ad below
    // would then fail for an unrelated reason.
    ASSERT_TRUE(AdsManager::IsAnyInterstitialReady());
    settings->buttonClose->click();
    EXPECT_EQ(banners(), 5);
    const auto splash = SplashAds::ins();
    ASSERT_TRUE(splash && splash->objLoading);
    EXPECT_TRUE(splash->objLoading->ActiveSelf()) << "the interstitial comes behind the loading overlay";
    // The overlay is up at once, but the ad follows only after a delay, so time is stepped before
    // looking for it.
    ads.Seconds(2.0);
    EXPECT_NE(ads.Showing(), "") << "then the interstitial itself";
}
