/*
 * Runs the ad manager over both in-memory networks and checks when an ad may appear, which network
 * supplies it and what becomes of the caller's finish callback. A typical test builds the rig,
 * calls HoldPacing, lets simulated seconds pass beyond the 25 s cap, asks for an ad and reads
 * Showing(). Several rules can each suppress an ad, so a test for one rule often satisfies the
 * others first, by waiting out the cap or presetting First-AOA.
 */
#include "services/AdsRig.h"

#include "engine/core/AppLifecycle.h"
#include "engine/core/Preferences.h"
#include "engine/ui/UICanvas.h"
#include "framework/UIManager.h"
#include "services/ads/AdsPopup.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace tintora;
using namespace tintora::test;

namespace {

// Keeps the timed interstitial still, as the home screen does, so only the screens' own
// requests are in play.
Ref<GameObject> HoldPacing(AdsRig& rig) {
    // Without it the waits of 25 s and more could bring up the timed ad, and Showing() would no
    // longer tell who asked for it.
    auto home = GameObject::Create("HomeMenu");
    rig.Timer().AddIgnoreMenu(home);
    return home;
}

// CountFinish sets this back to 0 while the call's arguments are evaluated, so a finish run at
// once inside the call still counts as 1.
int finishCount = 0;
AdsManager::Action CountFinish() {
    finishCount = 0;
    return [] { ++finishCount; };
}

} // namespace

TEST(AdsManager, InterstitialsAreCappedByRunningTime) {
    AdsRig rig;
    rig.Build();
    auto home = HoldPacing(rig);
    // The cap is 25 s: 24.8 s is too early and another 0.2 s reaches it, so the limit itself
    // already counts as passed.
    rig.Seconds(24.8);
    rig.Ads().ShowInterstitial("", CountFinish());
    EXPECT_EQ(rig.Showing(), "") << "the first one of a run only after timeAdsCappingInter";
    EXPECT_EQ(finishCount, 1) << "OnFinish runs at once when nothing is shown";

    rig.Seconds(0.2);
    rig.Ads().ShowInterstitial("", CountFinish());
    EXPECT_EQ(rig.Showing(), "MAX");
    EXPECT_EQ(finishCount, 0) << "OnFinish waits for the close";
    // The running time restarts when the ad opens, not when it closes.
    EXPECT_FLOAT_EQ(rig.Ads()._timeWatchAdsLastest, 0.f);
    EXPECT_TRUE(rig.Ads().showingVideoAds);
    rig.CloseAd();
    EXPECT_EQ(finishCount, 1);

    // Counting again from 0: 24.5 s is refused, 24.5 + 0.6 = 25.1 s is enough.
    rig.Seconds(24.5);
    rig.Ads().ShowInterstitial("", nullptr);
    EXPECT_EQ(rig.Showing(), "");
    rig.Seconds(0.6);
    rig.Ads().ShowInterstitial("", nullptr);
    EXPECT_EQ(rig.Showing(), "MAX");
}

TEST(AdsManager, EmptyPriorityListShowsNothingAndFinishesAtOnce) {
    AdsRig rig;
    rig.Build();
    auto home = HoldPacing(rig);
    // Cleared after Build, so the networks have already been started and only the empty list stops
    // the ad. The request still counts as an attempt.
    rig.Sdk().adsPriority.clear();
    rig.Seconds(26);
    rig.Ads().ShowInterstitial("", CountFinish());
    EXPECT_EQ(rig.Showing(), "");
    EXPECT_EQ(finishCount, 1);
    EXPECT_EQ(rig.Count("af_inter_attempt"), 1);
}

TEST(AdsManager, NoAdsBuildShowsNothingAndRunsNoFinish) {
    AdsRig rig({.noAds = true});
    rig.Build();
    EXPECT_TRUE(rig.Sdk().isMkt);
    rig.Seconds(30);
    rig.Ads().ShowInterstitial("", CountFinish());
    rig.Ads().ShowInterWithSplash();
    rig.Ads().ShowBanner();
    rig.Ads().ShowMrec(false);
    // The first app-open attempt of an install shows nothing anyway; with this key set, only the
    // no-ads build can explain the silence.
    rig.Prefs().SetInt("First-AOA", 1);
    rig.Ads().ShowAOA();
    rig.Frames(2);
    EXPECT_EQ(rig.Showing(), "");
    // Unlike the empty priority list, a no-ads build drops the callback, so code that continues in
    // OnFinish does not go on here.
    EXPECT_EQ(finishCount, 0);
    EXPECT_FALSE(SplashAds::ins()->objLoading->ActiveSelf())
        << "no loading overlay for an ad that cannot come";
    EXPECT_TRUE(rig.admob->LoadRequests().empty()) << "the networks are not even started";
    EXPECT_TRUE(rig.max->LoadRequests().empty());
    EXPECT_FALSE(rig.Sdk().objBannerLayout->ActiveSelf());
    EXPECT_FALSE(rig.admob->IsInlineVisible(AdFormat::Banner, rig.Admob()._adUnitId_banner));
    EXPECT_FLOAT_EQ(rig.Timer().time, 0.f) << "the ad timer stands still without ads";
    int rewards = 0;
    rig.Ads().ShowRewardedAd(
        "x", [&] { ++rewards; }, nullptr);
    EXPECT_EQ(rewards, 1) << "a reward is granted at once without ads";
}

TEST(AdsManager, RotationAltersTheFirstAskedNetworkAfterEachShow) {
    AdsRig::Options o;
    o.remote["isUseMediationTurn"] = "true";
    AdsRig rig(o);
    rig.Build();
    auto home = HoldPacing(rig);
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        rig.Seconds(26);
        rig.Ads().ShowInterstitial("", nullptr);
        shown.push_back(rig.Showing());
        rig.CloseAd();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"MAX", "ADMOB", "MAX", "ADMOB"}));
}

TEST(AdsManager, ANetworkWithoutALoadedInterstitialIsSkipped) {
    AdsRig rig;
    rig.max->Settings().fillRate = 0.0;
    rig.Build();
    auto home = HoldPacing(rig);
    rig.Seconds(26);
    rig.Ads().ShowInterstitial("", nullptr);
    EXPECT_EQ(rig.Showing(), "ADMOB");
    rig.Frames(1);
    EXPECT_EQ(rig.Count("af_inter_load_fail_MAX"), 1);
    EXPECT_EQ(rig.Count("af_inters_ADMOB"), 1);
    const auto names = rig.analytics->EventNames();
    // Compares positions in the event list; a MAX event that was never sent would give end(), and
    // the check would fail.
    EXPECT_LT(std::find(names.begin(), names.end(), "af_inter_load_fail_MAX"),
              std::find(names.begin(), names.end(), "af_inters_ADMOB"))
        << "MAX was asked first";
}

TEST(AdsManager, ChangePriorityMovesTheShownNetworkLast) {
    struct Case {
        // Position and priority are the same number in the list used below; 5 lies beyond its
        // three entries.
        int shownAt;
        std::vector<int> expected; // priorities of MAX, ADMOB, YANDEX in list order
    };
    // The shown network takes the highest number, 2, and those that stood behind it move up by
    // one: shown at 0 turns 0, 1, 2 into 2, 0, 1; shown at 1 leaves the first entry and swaps the
    // other two. At 2 it is last already, and 5 changes nothing but logs an error.
    for (const Case& c : {Case{0, {2, 0, 1}}, Case{1, {0, 2, 1}}, Case{2, {0, 1, 2}}, Case{5, {0, 1, 2}}}) {
        AdsRig rig;
        rig.Build();
        rig.Sdk().adsPriority = {{AdsMediation::MAX, 0}, {AdsMediation::ADMOB, 1}, {AdsMediation::YANDEX, 2}};
        rig.Ads().ChangePriority(c.shownAt);
        std::vector<int> got;
        for (const auto& e : rig.Sdk().adsPriority)
            got.push_back(e.priority);
        EXPECT_EQ(got, c.expected) << "shown at " << c.shownAt;
        EXPECT_EQ(rig.Logged("Ads SDK: Change error"), c.shownAt == 5);
    }
}

TEST(AdsManager, AppOpenAdsOnReturn) {
    AdsRig rig;
    rig.Build();
    auto home = HoldPacing(rig);
    // Moves the clock between the pause and the resume without running frames, so only the length
    // of the absence changes.
    auto leaveFor = [&](int seconds) {
        rig.ctx.Lifecycle().NotifyPause(true);
        rig.clock->AddSeconds(seconds);
        rig.ctx.Lifecycle().NotifyPause(false);
    };

    rig.Ads().ShowAOA();
    EXPECT_EQ(rig.Showing(), "") << "the first attempt of an install shows nothing";
    EXPECT_EQ(rig.Prefs().GetInt("First-AOA", 0), 1);
    EXPECT_TRUE(rig.Logged("shơ aoaoa"));

    leaveFor(1);
    EXPECT_EQ(rig.Showing(), "") << "back after less than 2 seconds";

    // Waits out the cap to get a real interstitial. Its close leaves showingVideoAds set; the next
    // return uses up that mark instead of showing an app-open ad.
    rig.Seconds(26);
    rig.Ads().ShowInterstitial("", nullptr);
    rig.CloseAd();
    ASSERT_TRUE(rig.Ads().showingVideoAds);
    leaveFor(30);
    EXPECT_EQ(rig.Showing(), "") << "the absence was the app's own interstitial";
    EXPECT_FALSE(rig.Ads().showingVideoAds);

    // 2 s is the shortest absence that counts, and with the mark used up nothing else is in the
    // way.
    leaveFor(2);
    EXPECT_EQ(rig.Showing(), "ADMOB");
    rig.Frames(1);
    EXPECT_EQ(rig.Count("af_AOA_attempt"), 2);
    EXPECT_EQ(rig.Count("af_AOA_ADMOB"), 1);
    EXPECT_EQ(rig.Count("af_AOA_Show_ADMOB"), 1);
    rig.CloseAd();
    EXPECT_EQ(rig.Count("af_AOA_Close_ADMOB"), 1);
    EXPECT_FALSE(rig.Ads().showingVideoAds);

    // Filling stops first, so AdMob cannot replace the ad destroyed on the next line and MAX has
    // to step in.
    rig.admob->Settings().fillRate = 0.0;
    rig.admob->Destroy(AdFormat::AppOpen, rig.Admob()._adUnitId_aoa);
    leaveFor(5);
    EXPECT_EQ(rig.Showing(), "MAX") << "MAX when AdMob has no app-open ad";
    // AdMob gets an ad again before the MAX one closes; the empty screen after the next return
    // then comes from the rule and not from a lack of ads.
    rig.admob->Settings().fillRate = 1.0;
    rig.admob->Load(AdFormat::AppOpen, rig.Admob()._adUnitId_aoa);
    rig.Frames(1);
    rig.max->CloseShownAd();
    leaveFor(5); // the return from the MAX ad itself
    EXPECT_EQ(rig.Showing(), "") << "no second app-open ad right after the first";
}

TEST(AdsManager, StartCountsOpensAndPlayDaysAcrossRuns) {
    TempDir dir;
    struct Run {
        // The expected count rises by one for a run on a new day, however long the break: 23 h to
        // 8 h the next morning gives 1, and skipping a day gives 2 and not 3.
        QDateTime when;
        int daysPlayed;
        std::string day;
    };
    const std::vector<Run> runs{{Day(5, 6, 9), 0, "D0"},
                                {Day(5, 6, 12), 0, "D0"},
                                {Day(5, 6, 23), 0, "D0"},
                                {Day(5, 7, 8), 1, "D1"},
                                {Day(5, 9, 8), 2, "D2"}};
    std::optional<int> install;
    for (size_t i = 0; i < runs.size(); ++i) {
        // Each pass is one start of the app: the rig is destroyed at the end of the loop body, and
        // the shared folder carries the preferences to the next.
        AdsRig rig({.dataFolder = dir.Path(), .now = runs[i].when});
        rig.Build();
        auto& prefs = rig.Prefs();
        EXPECT_EQ(prefs.GetInt("times-open", 0), static_cast<int>(i) + 1);
        EXPECT_EQ(prefs.GetInt("daysPlayed", -1), runs[i].daysPlayed) << "run " << i;
        EXPECT_EQ(prefs.GetInt("FirstGame", 0), 1);
        EXPECT_EQ(prefs.GetInt("timeLastOpen", 0), GameHelper::CurrentTimeInSecond());
        EXPECT_EQ(prefs.GetInt("dayLastOpen", 0), GameHelper::GetDayNow());
        if (!install)
            install = prefs.GetInt("timeInstall", 0);
        EXPECT_EQ(prefs.GetInt("timeInstall", 0), *install) << "never changed after the first run";
        EXPECT_TRUE(rig.Sdk()._isAdsSetupDone);

        const auto& records = rig.analytics->Records();
        ASSERT_FALSE(records.empty());
        EXPECT_EQ(records.front().name, "open_game");
        ASSERT_EQ(records.front().parameters.size(), 1u);
        EXPECT_EQ(std::get<std::string>(records.front().parameters[0].value), std::to_string(i + 1));
        auto day =
            std::find_if(records.begin(), records.end(), [](const auto& r) { return r.isUserProperty; });
        ASSERT_NE(day, records.end());
        EXPECT_EQ(day->name, "day");
        EXPECT_EQ(day->value, runs[i].day) << "run " << i;
    }
}

TEST(AdsManager, KeepsTheScreenAwakeOnlyWhileTheAppIsInFront) {
    // Held outside the block so that the last check can look at it after the rig is destroyed.
    std::shared_ptr<InMemoryScreenSaverInhibitor> screen;
    {
        AdsRig rig;
        screen = rig.screen;
        rig.Build();
        EXPECT_TRUE(screen->IsRequested());
        EXPECT_EQ(screen->ApplicationName(), "Tintora");
        rig.ctx.Lifecycle().NotifyPause(true);
        EXPECT_FALSE(screen->IsRequested()) << "released when the app goes to the background";
        rig.ctx.Lifecycle().NotifyPause(false);
        EXPECT_TRUE(screen->IsRequested());
    }
    EXPECT_FALSE(screen->IsRequested());
}

TEST(AdsManager, ASecondInstanceDestroysItsObject) {
    AdsRig rig;
    rig.Build();
    auto second = GameObject::Create("Second");
    second->AddComponent<AdsManager>();
    // The handle turns false once its object is gone, already by the time AddComponent has
    // returned.
    EXPECT_FALSE(second) << "its whole object is destroyed";
    EXPECT_EQ(AdsManager::ins()->GetGameObjectRef(), rig.root);
}

TEST(AdsManager, BannerAndMediumRectangleSpaces) {
    AdsRig rig;
    rig.Build();
    auto& sdk = rig.Sdk();
    // Made visible first, or the check that it gets hidden would prove nothing.
    sdk.objMrecLayout->SetActive(true);
    rig.Ads().ShowMrec(true);
    rig.Frames(2);
    EXPECT_TRUE(sdk.objBannerLayout->ActiveSelf());
    EXPECT_FALSE(sdk.objMrecLayout->ActiveSelf()) << "a banner request hides the medium rectangle";
    EXPECT_TRUE(rig.admob->IsInlineVisible(AdFormat::Banner, rig.Admob()._adUnitId_banner));
    EXPECT_TRUE(rig.Logged("Show Banner"));

    sdk.bannerMediationNetwork = "MAX";
    rig.Ads().ShowBanner();
    rig.Frames(2);
    EXPECT_TRUE(rig.max->IsInlineVisible(AdFormat::Banner, rig.Max().BannerAdUnitId));

    sdk.objMrecLayout->SetActive(true);
    rig.Ads().HideMrec(false);
    EXPECT_FALSE(sdk.objMrecLayout->ActiveSelf());
}

TEST(AdsManager, InterWithSplashShowsTheOverlayThenTheInterstitial) {
    AdsRig rig;
    rig.Build();
    auto home = HoldPacing(rig);
    auto& overlay = *SplashAds::ins()->objLoading;

    rig.Ads().ShowInterWithSplash();
    EXPECT_FALSE(overlay.ActiveSelf()) << "nothing while capped";

    rig.Seconds(26);
    rig.Ads().ShowInterWithSplash();
    EXPECT_TRUE(overlay.ActiveSelf());
    // The delay is 1.5 s: at 1.4 s the ad is still to come, at 1.6 s it has replaced the overlay.
    rig.Seconds(1.4);
    EXPECT_EQ(rig.Showing(), "");
    rig.Seconds(0.2);
    EXPECT_EQ(rig.Showing(), "MAX") << "the capped interstitial 1.5 s after the overlay";
    EXPECT_FALSE(overlay.ActiveSelf()) << "the ad covers the screen now";

    rig.CloseAd();
    rig.ctx.Profile().isAndroid = false;
    rig.Seconds(26);
    rig.Ads().ShowInterWithSplash();
    EXPECT_FALSE(overlay.ActiveSelf()) << "neither Android nor iPhone: nothing";
}

TEST(AdsManager, TheLoadingOverlayIsGoneAfterAbout4SecondsWhateverFollows) {
    AdsRig rig;
    rig.Build();
    auto& overlay = *SplashAds::ins()->objLoading;
    int ran = 0;
    // The callback brings no ad, so nothing takes the overlay down early: the callback has run by
    // 1.6 s, the overlay still stands at 1.6 + 2.3 = 3.9 s and is gone at 4.1 s.
    SplashAds::ins()->ShowAds([&] { ++ran; });
    rig.Seconds(1.6);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(overlay.ActiveSelf());
    rig.Seconds(2.3);
    EXPECT_TRUE(overlay.ActiveSelf());
    rig.Seconds(0.2);
    EXPECT_FALSE(overlay.ActiveSelf());
}

TEST(AdsManager, OnIPhoneInterWithSplashOpensTheTimedPopup) {
    AdsRig rig;
    rig.Build();
    rig.ctx.Profile().isAndroid = false;
    rig.ctx.Profile().isIOS = true;
    rig.Ads().ShowInterWithSplash();
    EXPECT_TRUE(UIManager::IsSpecificUIShown(AdsPopup::Identifier)) << "even while capped";
    EXPECT_FALSE(SplashAds::ins()->objLoading->ActiveSelf());
}

TEST(AdsManager, ReturningToTheAppHidesTheLoadingOverlay) {
    AdsRig rig;
    rig.Build();
    auto home = HoldPacing(rig);
    rig.Seconds(26);
    rig.Ads().ShowInterWithSplash();
    rig.Seconds(1.6);
    rig.ctx.Lifecycle().NotifyPause(true);
    rig.ctx.Lifecycle().NotifyPause(false);
    EXPECT_FALSE(SplashAds::ins()->objLoading->ActiveSelf());
}

TEST(AdsManager, TheLoadingOverlayShowsOnlyWhenAnInterstitialCanFollowIt) {
    struct Case {
        const char* name;
        std::function<void(AdsRig&)> arrange;
    };
    const std::vector<Case> cases{
        {"interstitials not allowed", [](AdsRig& rig) { rig.Sdk().canShowAds = false; }},
        {"nothing loaded",
         [](AdsRig& rig) {
             rig.admob->Destroy(AdFormat::Interstitial, rig.Admob()._adUnitId_inter);
             rig.max->Destroy(AdFormat::Interstitial, rig.Max().InterstitialAdUnitId);
         }},
        {"only a network outside the priority list ready",
         [](AdsRig& rig) {
             // AdMob still has its ad here, so counting ready networks without regard to
             // adsPriority would bring up the overlay for nothing.
             rig.max->Destroy(AdFormat::Interstitial, rig.Max().InterstitialAdUnitId);
             rig.Sdk().adsPriority = {{AdsMediation::MAX, 0}};
         }},
    };
    for (const auto& c : cases) {
        AdsRig rig;
        rig.admob->Settings().fillRate = 1.0;
        rig.Build();
        auto home = HoldPacing(rig);
        rig.Seconds(26);
        // Turned off only after both networks have had time to load, and before arrange destroys
        // ads, so that nothing refills them.
        rig.admob->Settings().fillRate = 0.0;
        rig.max->Settings().fillRate = 0.0;
        c.arrange(rig);
        rig.Ads().ShowInterWithSplash();
        EXPECT_FALSE(SplashAds::ins()->objLoading->ActiveSelf()) << c.name;
        rig.Seconds(2);
        EXPECT_EQ(rig.Showing(), "") << c.name;
    }
}

TEST(AdsManager, TheLoadingOverlayGoesAtOnceWhenItsInterstitialIsGoneMeanwhile) {
    AdsRig rig;
    rig.Build();
    auto home = HoldPacing(rig);
    rig.Seconds(26);
    rig.Ads().ShowInterWithSplash();
    auto& overlay = *SplashAds::ins()->objLoading;
    // Confirms that the overlay was up, as the final check would also pass if it had never
    // appeared.
    ASSERT_TRUE(overlay.ActiveSelf());
    rig.admob->Settings().fillRate = 0.0;
    rig.max->Settings().fillRate = 0.0;
    rig.admob->Destroy(AdFormat::Interstitial, rig.Admob()._adUnitId_inter);
    rig.max->Destroy(AdFormat::Interstitial, rig.Max().InterstitialAdUnitId);
    rig.Seconds(1.6);
    EXPECT_EQ(rig.Showing(), "");
    EXPECT_FALSE(overlay.ActiveSelf()) << "not left up for 4 seconds with no ad to come";
}

TEST(AdsManager, NothingShowsOrIsRequestedWhileTheAppShutsDown) {
    AdsRig rig;
    rig.Build();
    auto home = HoldPacing(rig);
    rig.Seconds(26);
    // The cap has been waited out, so from here on the quit notice is what stands in the way of
    // the requests below.
    rig.ctx.Lifecycle().NotifyQuit();
    rig.Ads().ShowInterWithSplash();
    rig.Ads().ShowInterstitial("", nullptr);
    rig.Ads().ShowInterstitial_fakereward("", nullptr);
    rig.Ads().ShowBanner();
    rig.Prefs().SetInt("First-AOA", 1);
    rig.Ads().ShowAOA();
    AdsPopup::Open();
    rig.Frames(2);
    EXPECT_EQ(rig.Showing(), "");
    EXPECT_FALSE(SplashAds::ins()->objLoading->ActiveSelf());
    EXPECT_FALSE(rig.Sdk().objBannerLayout->ActiveSelf());
    EXPECT_FALSE(UIManager::IsSpecificUIShown(AdsPopup::Identifier));
    // Refused before the attempt is counted, unlike a request with an empty priority list.
    EXPECT_EQ(rig.Count("af_inter_attempt"), 0);
}

namespace {
// A screen that asks for the transition interstitial when it closes, as the colour page does.
class ClosingScreen : public Component {
protected:
    // Also runs when the scene is torn down; ins() may give null by then, hence the check.
    void OnDisable() override {
        if (auto ads = AdsManager::ins())
            ads->ShowInterWithSplash();
    }
};
} // namespace

// The last request comes from ClosingScreen during the teardown at the end of the block. No
// expectation follows it: the test passes if the teardown gets through.
TEST(AdsManager, AScreenClosingAsTheSceneIsTornDownAfterTheWindowOpensNothing) {
    {
        AdsRig rig;
        auto window = std::make_unique<UICanvas>();
        UIManager::UseCanvas(*window);
        GameObject::Create("UIManager")->AddComponent<UIManager>();
        // Made before the ad system, so the teardown reaches it while the ad system still lives.
        GameObject::Create("ColorPage")->AddComponent<ClosingScreen>();
        rig.Build();
        auto home = HoldPacing(rig);
        rig.Seconds(26);
        // Proves that an interstitial could be shown right now, so the silence after reset() is
        // due to the shutdown alone.
        ASSERT_TRUE(rig.Ads().CanShowCappedInterstitial());
        window.reset(); // the window (and the UI root in it) goes before the scene
        EXPECT_TRUE(UIManager::IsShuttingDown());
        rig.Ads().ShowInterWithSplash();
        EXPECT_FALSE(SplashAds::ins()->objLoading->ActiveSelf());
        // The overlay is not just hidden: it holds no widget, as the UI root is gone.
        EXPECT_FALSE(SplashAds::ins()->objLoading->GetComponent<BaseUI>()->HasWidget());
    } // the scene's teardown closes the screen, which asks again
}
