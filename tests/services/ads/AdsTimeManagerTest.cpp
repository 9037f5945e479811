/*
 * Drives the ad countdown through a rigged app, letting frames pass and comparing the timer with
 * the seconds that went by. Each test builds its own AdsRig and then changes a condition: an open
 * screen, a paused app, an ad on show or networks with nothing to offer. The timer runs up from 0
 * to its maximum, announces a countdown for the last 20 seconds and opens the popup at the end.
 * Time tolerances of 0.02 are a little more than one frame of 1/60 second.
 */
#include "services/AdsRig.h"

#include "engine/core/AppLifecycle.h"
#include "framework/UIManager.h"
#include "services/ads/AdsPopup.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tintora;
using namespace tintora::test;

namespace {

// What the countdown badge is told, frame by frame.
struct CountdownLog {
    int shows = 0;
    int closes = 0;
    std::vector<int> secondsShown; // ceil(remaining), each change once
    std::vector<float> progress;
    CountdownLog() {
        // The handlers hold the address of this object, so it must stay in place while events are
        // raised, and it must be created before the frames whose events a test counts.
        AdsTimeManager::OnShowCountdown().Subscribe([this] { ++shows; });
        AdsTimeManager::OnCloseCountdown().Subscribe([this] { ++closes; });
        AdsTimeManager::CountdownTick().Subscribe([this](float p, float remaining) {
            progress.push_back(p);
            // Rounded up, 19.2 seconds left reads 20, and 0 appears only once nothing is left. A
            // value equal to the last one is dropped, so a whole countdown gives one entry a
            // second.
            const int s = static_cast<int>(std::ceil(remaining));
            if (secondsShown.empty() || secondsShown.back() != s)
                secondsShown.push_back(s);
        });
    }
};

bool PopupOpen() {
    return static_cast<bool>(UIManager::IsSpecificUIShown(AdsPopup::Identifier));
}

} // namespace

TEST(AdsTimeManager, StandsStillWhileARegisteredScreenIsOpen) {
    AdsRig rig;
    rig.Build();
    auto home = GameObject::Create("HomeMenu");
    rig.Timer().AddIgnoreMenu(home);
    const float before = rig.Timer().time;
    rig.Seconds(300);
    EXPECT_FLOAT_EQ(rig.Timer().time, before);

    auto page = GameObject::Create("ColorPage");
    rig.Timer().AddIgnoreMenu(page);
    // Each call adds a registration of its own, so the page now needs two removals before the
    // timer may run.
    rig.Timer().AddIgnoreMenu(page);
    rig.Timer().RemoveIgnoreMenu(home);
    rig.Timer().RemoveIgnoreMenu(page);
    rig.Seconds(1);
    EXPECT_FLOAT_EQ(rig.Timer().time, before) << "registered twice, removed once: still open";
    rig.Timer().RemoveIgnoreMenu(page);
    rig.Seconds(1);
    EXPECT_NEAR(rig.Timer().time, before + 1.f, 0.02f);
}

TEST(AdsTimeManager, StandsStillWhileTheRatingPopupIsOpen) {
    AdsRig rig;
    rig.Build();
    const float before = rig.Timer().time;
    rig.Sdk().isRateisShowing = true;
    rig.Seconds(10);
    EXPECT_FLOAT_EQ(rig.Timer().time, before);
}

TEST(AdsTimeManager, CountsOnlyWhileTheAppIsInFrontAndNoFullScreenAdIsOpen) {
    AdsRig rig;
    rig.Build();
    // Measures the gain of one stretch, so the phases below do not depend on what the timer held
    // before.
    auto counted = [&](double seconds) {
        const float before = rig.Timer().time;
        rig.Seconds(seconds);
        return rig.Timer().time - before;
    };
    EXPECT_NEAR(counted(2), 2.f, 0.02f);

    rig.ctx.Lifecycle().NotifyPause(true); // minimised: the frame loop goes on
    EXPECT_FLOAT_EQ(counted(30), 0.f);
    rig.ctx.Lifecycle().NotifyPause(false);
    EXPECT_NEAR(counted(1), 1.f, 0.02f);

    // A full-screen ad that does not send the app to the background (the desktop's).
    ASSERT_TRUE(rig.Admob().ShowRewardedAd(nullptr));
    rig.Frames(1);
    EXPECT_FLOAT_EQ(counted(30), 0.f);
    rig.CloseAd();
    EXPECT_NEAR(counted(1), 1.f, 0.02f);
}

TEST(AdsTimeManager, RemoteCycleOf25SecondsCountsDownFrom20To0) {
    AdsRig rig;
    rig.Build(0);
    // Build(0) returns before the remote settings are applied, which lets the log subscribe first.
    // The six frames then bring in the 25-second cycle, whose countdown starts at 25 - 20 = 5.
    CountdownLog log;
    rig.Frames(6);
    ASSERT_TRUE(FirebaseManager::ins()->is_remote_config_success);
    EXPECT_FLOAT_EQ(rig.Timer().maxTime, 25.f);
    EXPECT_FLOAT_EQ(rig.Timer().timeToShowCountdown, 5.f);

    rig.Seconds(4.8);
    EXPECT_EQ(log.shows, 0);
    rig.Seconds(0.2);
    EXPECT_EQ(log.shows, 1) << "the badge appears after 5 seconds of painting";
    rig.Seconds(20);
    EXPECT_EQ(log.closes, 1);
    std::vector<int> expected;
    for (int s = 20; s >= 0; --s)
        expected.push_back(s);
    EXPECT_EQ(log.secondsShown, expected);
    // Ends the test before front() and back() could be called on an empty list.
    ASSERT_GT(log.progress.size(), 100u);
    EXPECT_NEAR(log.progress.front(), 1.f, 0.01f);
    EXPECT_FLOAT_EQ(log.progress.back(), 0.f);
    EXPECT_TRUE(std::is_sorted(log.progress.rbegin(), log.progress.rend())) << "the ring fills evenly";
    // Halfway through the entries 10 of the 20 seconds are left, so an even run gives 0.5.
    EXPECT_NEAR(log.progress[log.progress.size() / 2], 0.5f, 0.02f);

    EXPECT_TRUE(PopupOpen());
    EXPECT_FLOAT_EQ(rig.Timer().time, 0.f);
    // 25 - 20 leaves about 5; the limit of 6 allows one second of slack.
    EXPECT_LT(rig.Ads()._timeWatchAdsLastest, 25.f - 19.f) << "lowered by 20 at the popup";
}

TEST(AdsTimeManager, WithoutALoadedInterstitialTheEndIsTriedAgain10SecondsLater) {
    AdsRig rig;
    // Both networks must be empty before Build, or an interstitial loaded at the start would let
    // the popup open on time.
    rig.admob->Settings().fillRate = 0.0;
    rig.max->Settings().fillRate = 0.0;
    CountdownLog log;
    rig.Build(0);
    rig.Seconds(25.05);
    EXPECT_FALSE(PopupOpen());
    // Reaching 25 sets the timer back by 10, and about 0.05 seconds have run since.
    EXPECT_NEAR(rig.Timer().time, 15.f, 0.05f);
    EXPECT_TRUE(rig.Timer().isShowCountdown) << "the countdown phase stays on";
    EXPECT_EQ(log.closes, 0);

    rig.max->Settings().fillRate = 1.0;
    rig.max->Load(AdFormat::Interstitial, rig.Max().InterstitialAdUnitId);
    // 15.05 + 9.85 = 24.90 is just short of the end; the next 0.2 seconds go past 25.
    rig.Seconds(9.85);
    EXPECT_FALSE(PopupOpen());
    rig.Seconds(0.2);
    EXPECT_TRUE(PopupOpen());
}

TEST(AdsTimeManager, BadgeTapOpensThePopupWhichHoldsTheTimerUntilContinue) {
    AdsRig rig;
    rig.Build();
    auto timerAt = [&] { return rig.Timer().time; };
    rig.Seconds(10);
    const float before = timerAt();
    AdsPopup::Open(); // what a tap on the badge does
    EXPECT_TRUE(PopupOpen());
    rig.Seconds(30);
    EXPECT_FLOAT_EQ(timerAt(), before);

    auto popup = RefCast<AdsPopup>(UIManager::IsSpecificUIShown(AdsPopup::Identifier));
    ASSERT_TRUE(popup);
    popup->buttonContinueWithAds->click();
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(rig.Showing(), "MAX") << "continue shows an interstitial without the capping test";
    EXPECT_FLOAT_EQ(timerAt(), before) << "the fake-reward interstitial does not lower the timer";
    rig.CloseAd();
    rig.Seconds(1);
    EXPECT_GT(timerAt(), before);
}

TEST(AdsTimeManager, AShownInterstitialLowersTheTimerBy30NotBelow0) {
    for (const float at : {40.f, 12.f}) {
        AdsRig::Options o;
        // A cycle of 100 seconds keeps the 40 seconds below clear of the countdown, which would
        // start at 80. The gap of 5 set further down lets an interstitial show after only 12
        // seconds.
        o.remote["TIME_ADS_CAPPING_REWARD"] = "100";
        AdsRig rig(o);
        rig.Build();
        rig.Sdk().timeAdsCappingInter = 5.f;
        rig.Seconds(at);
        rig.Ads().ShowInterstitial("", nullptr);
        ASSERT_EQ(rig.Showing(), "MAX");
        // 40 - 30 leaves 10, while 12 - 30 would be -18 and stops at 0.
        EXPECT_NEAR(rig.Timer().time, std::max(0.f, at - 30.f), 0.15f);
    }
}

TEST(AdsTimeManager, APopupClosedByTheMenuManagerReleasesTheTimer) {
    AdsRig rig;
    rig.Build();
    AdsPopup::Open();
    // Neither way of closing goes through the popup's own button. An entry left in the list would
    // hold the timer still.
    UIManager::Hide(AdsPopup::Identifier);
    EXPECT_TRUE(rig.Timer().ignoreMenuList.empty());
    AdsPopup::Open();
    UIManager::HideAllLayer(eUILayer::Popup);
    EXPECT_TRUE(rig.Timer().ignoreMenuList.empty());
}
