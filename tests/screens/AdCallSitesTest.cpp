// The screens' ad requests with the ad system running on scripted local networks: the
// category's interstitial, the loading overlay and its interstitial on closing the grid and on
// playing a saved painting, and the ad timer held while the home screen or a grid is open.

#include "ScreensFixture.h"

#include "engine/platform/InMemoryAdNetwork.h"
#include "engine/platform/InMemoryAnalyticsService.h"
#include "engine/platform/InMemoryRemoteSettingsService.h"
#include "engine/platform/InMemoryScreenSaverInhibitor.h"
#include "framework/SwitchMenu.h"
#include "screens/detail/CategoryUI.h"
#include "screens/detail/DetailMenu.h"
#include "screens/home/HomeMenu.h"
#include "screens/works/LibraryPanel.h"
#include "screens/works/LoadingOldPaintPopup.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsSDK.h"
#include "services/ads/AdsServices.h"
#include "services/ads/AdsSystem.h"
#include "services/ads/AdsTimeManager.h"
#include "services/ads/SplashAds.h"
#include "services/analytics/AnalyticsServices.h"

#include <QAbstractButton>

using namespace tintora;
using namespace tintora::test;

namespace {

class AdCallSitesTest : public ScreensTest {
protected:
    AdCallSitesTest() {
        Catalogue();
        auto& ads = AdsServices::Current();
        // The test networks, settings and remote values are put in place before
        // AdsSystem::CreateObjects, so the ad objects find them when they start.
        ads.admobNetwork = admob;
        ads.maxNetwork = max;
        ads.screenSaver = std::make_shared<InMemoryScreenSaverInhibitor>();
        ads.settings = AdNetworkSettings::Load();
        auto& analytics = AnalyticsServices::Current();
        analytics.analytics = std::make_shared<InMemoryAnalyticsService>();
        analytics.remoteSettings = remote;
        // Both caps are set to 25 seconds explicitly, so the capped checks do not depend on
        // default values. Remote values are passed as text.
        remote->SetServerValues({{"TIME_ADS_CAPPING_REWARD", "25"}, {"TIME_ADS_CAPPING_INTER", "25"}});
        AdsSystem::CreateObjects();
        Frames(6); // networks started and loaded, remote settings applied
    }

    // The time since the last interstitial has passed the cap (as 25 s of running would).
    static void PastTheCap() { AdsManager::ins()->_timeWatchAdsLastest = AdsSDK::ins()->timeAdsCappingInter; }
    // Names the network whose ad is on screen, or gives an empty string when there is none. AdMob
    // is asked first, so it would win if both had one showing.
    std::string Showing() const {
        if (admob->ShownAd())
            return "ADMOB";
        return max->ShownAd() ? "MAX" : "";
    }
    static bool OverlayUp() { return SplashAds::ins()->objLoading->ActiveSelf(); }
    static float AdTime() { return AdsTimeManager::I()->time; }
    Ref<HomeMenu> OpenHome() {
        auto home = RefCast<HomeMenu>(UIManager::Show("HomeMenu"));
        Frames(1);
        return home;
    }
    static QAbstractButton* AnimalsButton(HomeMenu& home) {
        return home.libraryPanel->categoryUI->Items()[0]->button;
    }

    // Member initialisers run before the constructor body, so these are ready there although
    // declared last. The shared pointers let a test inspect and close ads on the same objects the
    // ad code uses.
    std::shared_ptr<InMemoryAdNetwork> admob = std::make_shared<InMemoryAdNetwork>("AdMob test");
    std::shared_ptr<InMemoryAdNetwork> max = std::make_shared<InMemoryAdNetwork>("AppLovin test");
    std::shared_ptr<InMemoryRemoteSettingsService> remote = std::make_shared<InMemoryRemoteSettingsService>();
};

} // namespace

TEST_F(AdCallSitesTest, OpeningACategoryAsksForTheCappedInterstitialAtOnce) {
    auto home = OpenHome();
    AnimalsButton(*home)->click();
    EXPECT_EQ(Showing(), "") << "capped: the first of a run only after 25 seconds";
    // Lets the screen change finish before the next step; the same wait is used after going back.
    Seconds(0.35);
    UIManager::IsSpecificUIShown("DetailMenu")->HandleAndroidBack();
    Seconds(0.35);

    PastTheCap();
    // No time is stepped between this click and the check, so the interstitial has to appear
    // within the click itself.
    AnimalsButton(*home)->click();
    EXPECT_EQ(Showing(), "MAX") << "no loading overlay before it";
    EXPECT_FALSE(OverlayUp());
}

TEST_F(AdCallSitesTest, ClosingTheGridAndPlayingASavedPaintingShowTheOverlayThenTheInterstitial) {
    struct Case {
        const char* name;
        std::function<void()> act;
    };
    // Both actions go through the same sequence, first capped and then past the cap, so each one
    // must be repeatable.
    const std::vector<Case> cases{
        {"grid closed",
         [this] {
             auto grid = RefCast<DetailMenu>(UIManager::Show("DetailMenu", {Category("animals")}));
             Frames(1);
             grid->buttonClose->click();
         }},
        {"saved painting played",
         [this] {
             // Declared as std::function<void()> because a bare lambda would be passed on as its
             // own unique type.
             std::function<void()> open = [] {};
             auto popup = RefCast<LoadingOldPaintPopup>(
                 UIManager::Show("LoadingOldPaintPopup", {Catalogue()->FindTexture("animals_0"), open}));
             popup->buttonPlay->click();
         }},
    };
    for (const auto& c : cases) {
        // For the second case this also relies on the interstitial shown in the first one having
        // started the cap again.
        c.act();
        EXPECT_FALSE(OverlayUp()) << c.name << ": no overlay while capped";
        // Longer than the 1.5 s delay, so an interstitial that came late without an overlay would
        // be noticed as well.
        Seconds(2);
        EXPECT_EQ(Showing(), "") << c.name;

        PastTheCap();
        c.act();
        EXPECT_TRUE(OverlayUp()) << c.name;
        // The two waits bracket the delay: at 1.4 s nothing may show yet, and 0.2 s later, at 1.6
        // s, the interstitial must be up and the overlay gone.
        Seconds(1.4);
        EXPECT_EQ(Showing(), "") << c.name;
        Seconds(0.2);
        EXPECT_NE(Showing(), "") << c.name << ": the interstitial 1.5 s after the overlay";
        EXPECT_FALSE(OverlayUp()) << c.name;
        // Either network may have served the ad, so both are told to close; an ad left open would
        // break the next case's check that nothing is showing.
        admob->CloseShownAd();
        max->CloseShownAd();
        Seconds(0.5); // the grid's slide ends
    }
}

TEST_F(AdCallSitesTest, TheAdTimerStandsStillWhileTheHomeScreenOrAGridIsOpen) {
    auto home = OpenHome();
    // Later values are compared with this reading, so the test does not assume the timer starts at
    // zero.
    const float start = AdTime();
    Seconds(5);
    EXPECT_FLOAT_EQ(AdTime(), start) << "home open";

    AnimalsButton(*home)->click();
    Seconds(0.35);
    // Confirms that home has gone and the grid is up, so the next five seconds test the grid alone
    // and not a home screen still holding the timer.
    ASSERT_FALSE(UIManager::IsSpecificUIShown("HomeMenu"));
    ASSERT_TRUE(UIManager::IsSpecificUIShown("DetailMenu"));
    Seconds(5);
    EXPECT_FLOAT_EQ(AdTime(), start) << "a grid open";

    UIManager::IsSpecificUIShown("DetailMenu")->Hide();
    Seconds(2);
    // The tolerance leaves room for time advancing in whole frames and for the frame in which the
    // grid closes.
    EXPECT_NEAR(AdTime(), start + 2.f, 0.05f) << "neither open: the timer counts";
}
