/*
 * Drives the AdMob and MAX managers against in-memory networks and checks retry delays, reloads
 * after a close, and which callbacks, events and log lines a shown or refused ad produces. Tests
 * set the fill rate or network access before the loads they want to influence, then let simulated
 * time run. The backoff tests collect failure times through FailureGaps and hand the intervals to
 * ExpectGaps.
 */
#include "services/AdsRig.h"

#include "engine/core/TimeState.h"

#include <gtest/gtest.h>

using namespace tintora;
using namespace tintora::test;

namespace {

// Seconds between consecutive load failures of one format of one network.
std::vector<double> FailureGaps(AdsRig& rig, InMemoryAdNetwork& network, AdFormat format, double seconds) {
    std::vector<double> times;
    auto token = network.OnLoadFailed.Subscribe([&](const AdEventInfo& i) {
        if (i.format == format)
            times.push_back(Time::TimeSinceStart());
    });
    rig.Seconds(seconds);
    // The handler refers to the local times, so it must be gone before this function returns.
    network.OnLoadFailed.Unsubscribe(token);
    std::vector<double> gaps;
    for (size_t i = 1; i < times.size(); ++i)
        gaps.push_back(times[i] - times[i - 1]);
    return gaps;
}

void ExpectGaps(const std::vector<double>& gaps, const std::vector<double>& expected) {
    // ASSERT leaves only this helper, which keeps the loop from indexing past expected; the
    // calling test goes on. The tolerance, 2.5 / 60 or about 0.042 s, allows for retries that land
    // on a frame.
    ASSERT_EQ(gaps.size(), expected.size());
    for (size_t i = 0; i < gaps.size(); ++i)
        EXPECT_NEAR(gaps[i], expected[i], 2.5 / 60) << "gap " << i;
}

} // namespace

TEST(AdmobManager, InterstitialLoadFailuresWaitLongerEachTimeUntilASuccess) {
    AdsRig rig;
    rig.admob->Settings().fillRate = 0.0;
    rig.Build(0);
    // The delay doubles and stops growing at 16 s: failures come at about 0, 2, 6, 14, 30 and 46
    // s, so six attempts and five gaps fit into 47.5 s.
    ExpectGaps(FailureGaps(rig, *rig.admob, AdFormat::Interstitial, 47.5), {2, 4, 8, 16, 16});
    EXPECT_EQ(rig.Admob().interstitialRetryAttempt, 6);
    EXPECT_TRUE(rig.Logged("interstitial ad failed to load an ad with error : No fill"));

    rig.admob->Settings().fillRate = 1.0;
    // The next retry is due at about 62 s; 47.5 + 16.1 = 63.6 s takes the run past it.
    rig.Seconds(16.1);
    EXPECT_TRUE(rig.Admob().IsInterReady());
    EXPECT_EQ(rig.Admob().interstitialRetryAttempt, 0) << "a success resets the sequence";

    // Filling stops before the close, so the replacement load fails and starts a new sequence:
    // failures at about 0, 2 and 6 s, the next not before 14 s.
    rig.admob->Settings().fillRate = 0.0;
    rig.Admob().ShowInterstitial("", nullptr);
    rig.admob->CloseShownAd();
    ExpectGaps(FailureGaps(rig, *rig.admob, AdFormat::Interstitial, 7.1), {2, 4});
}

TEST(AdmobManager, AClosedInterstitialIsReplacedByAFreshLoadAtOnce) {
    AdsRig rig;
    rig.Build();
    int finished = 0;
    const int loadsBefore = rig.admob->LoadCount(AdFormat::Interstitial);
    ASSERT_TRUE(rig.Admob().ShowInterstitial("", [&] { ++finished; }));
    EXPECT_FALSE(rig.Admob().IsInterReady());
    rig.admob->CloseShownAd();
    rig.Frames(1);
    EXPECT_EQ(rig.admob->LoadCount(AdFormat::Interstitial), loadsBefore + 1);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(rig.Logged("Interstitial ad full screen content closed."));
    rig.Frames(1);
    EXPECT_TRUE(rig.Admob().IsInterReady());
}

TEST(AdmobManager, AppOpenLoadFailuresAreRetriedAfter8Seconds) {
    AdsRig rig;
    rig.admob->Settings().fillRate = 0.0;
    rig.Build(0);
    // The delay is constant: failures at about 0, 8 and 16 s, the next due at 24 s.
    ExpectGaps(FailureGaps(rig, *rig.admob, AdFormat::AppOpen, 20), {8, 8});
    EXPECT_EQ(rig.admob->LoadCount(AdFormat::Rewarded), 1) << "a rewarded load is not retried";
}

TEST(AdmobManager, RewardRunsTheCallbackOnlyWhenEarned) {
    for (const bool watched : {false, true}) {
        AdsRig rig;
        rig.Build();
        int rewards = 0;
        ASSERT_TRUE(rig.Admob().ShowRewardedAd([&] { ++rewards; }));
        EXPECT_TRUE(rig.Ads().showingVideoAds);
        // 3.1 s is long enough to earn the reward, 1.0 s is not; af_reward is counted once either
        // way, so it does not depend on earning.
        rig.Seconds(watched ? 3.1 : 1.0);
        rig.CloseAd();
        EXPECT_EQ(rewards, watched ? 1 : 0);
        EXPECT_EQ(rig.Logged("Người dùng nhận thưởng: 1 reward"), watched);
        EXPECT_EQ(rig.Count("af_reward"), 1);
    }
}

TEST(AdmobManager, TheDevelopmentToolsPretendAnAppOpenAdWasShown) {
    AdsRig rig;
    rig.admob->Settings().fillRate = 0.0;
    rig.Build();
    // Nothing can load at a fill rate of 0, so true comes from isEditor alone; with the flag
    // cleared the same call gives the real answer.
    rig.ctx.Profile().isEditor = true;
    EXPECT_TRUE(rig.Admob().ShowAdIfAvailable());
    rig.ctx.Profile().isEditor = false;
    EXPECT_FALSE(rig.Admob().ShowAdIfAvailable());
    EXPECT_TRUE(rig.Logged("aoa available: False"));
}

TEST(MaxManager, WithoutNetworkAccessNothingLoadsAndShowsReportAFailure) {
    AdsRig rig;
    rig.max->Settings().networkAccess = false;
    rig.Build();
    // 40 s would hold several retries at 2, 4, 8 and 16 s, so a count of 0 means that no load was
    // tried.
    rig.Seconds(40);
    EXPECT_EQ(rig.max->LoadCount(AdFormat::Interstitial), 0);
    EXPECT_EQ(rig.max->LoadCount(AdFormat::Rewarded), 0);
    EXPECT_FALSE(rig.Max().ShowInterstitial("", nullptr));
    EXPECT_EQ(rig.Count("af_inter_load_fail_MAX"), 1);
}

TEST(MaxManager, InterstitialLoadFailuresWaitLongerEachTime) {
    AdsRig rig;
    rig.max->Settings().fillRate = 0.0;
    rig.Build(0);
    ExpectGaps(FailureGaps(rig, *rig.max, AdFormat::Interstitial, 31.5), {2, 4, 8, 16});
    EXPECT_TRUE(rig.Logged("Interstitial failed to load with error code: No fill"));
}

TEST(MaxManager, RewardedAdClosedBeforeTheRewardFailsAfterItFinishes) {
    for (const bool watched : {false, true}) {
        AdsRig rig;
        rig.Build();
        int finished = 0, failed = 0;
        ASSERT_TRUE(rig.Max().ShowRewardedAd(
            "hint", [&] { ++finished; }, [&] { ++failed; }));
        rig.Seconds(watched ? 3.1 : 1.0);
        rig.CloseAd();
        EXPECT_EQ(finished, watched ? 1 : 0);
        EXPECT_EQ(failed, watched ? 0 : 1);
        // Closing a rewarded ad clears the flag, while a closed interstitial leaves it set until
        // the next return to the app.
        EXPECT_FALSE(rig.Ads().showingVideoAds);
        EXPECT_EQ(rig.Count("reward_click"), 1);
        EXPECT_EQ(rig.Count("af_reward"), 1);
        EXPECT_EQ(rig.Count("reward_complete"), watched ? 1 : 0);
        EXPECT_TRUE(rig.Logged("Rewarded ad dismissed"));
    }
}

TEST(MaxManager, ARewardedAdThatIsNotReadyFailsAtOnce) {
    AdsRig rig;
    rig.max->Settings().fillRate = 0.0;
    rig.Build();
    int failed = 0;
    EXPECT_FALSE(rig.Max().ShowRewardedAd("hint", nullptr, [&] { ++failed; }));
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(rig.Logged("Lỗi chưa load đc Video Ads"));
    rig.Frames(1);
    // The return type is spelled out because a record pointer and nullptr would not deduce to one
    // type.
    const auto* fail = [&]() -> const InMemoryAnalyticsService::Record* {
        for (const auto& r : rig.analytics->Records())
            if (r.name == "reward_fail")
                return &r;
        return nullptr;
    }();
    ASSERT_NE(fail, nullptr);
    // Reads the second parameter by position, so the order in which the event's parameters are
    // added matters.
    EXPECT_EQ(std::get<std::string>(fail->parameters[1].value), "Load Fail: No fill");
}
