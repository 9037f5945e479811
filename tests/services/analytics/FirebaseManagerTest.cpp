/*
 * Checks how the remote settings reach the ad settings and the countdown timer, and which events
 * and revenue reports reach the analytics service. AdsRig supplies recording services whose
 * answers a test can set to fail, throw or be unavailable before Build starts the managers. The
 * answers arrive over the following frames, so a test lets frames or seconds pass before it looks
 * at the flags, the log lines and the records. The order matters: events logged before the
 * usability check is answered are lost, and a fetch happens only after a good answer.
 */
#include "services/AdsRig.h"

#include "engine/core/TimeState.h"
#include "engine/platform/LocalAnalyticsService.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace tintora;
using namespace tintora::test;

namespace {

// Gives the first event of that name, passing over user properties that share it, or null when
// none was logged.
const InMemoryAnalyticsService::Record* Find(const AdsRig& rig, const std::string& name) {
    for (const auto& r : rig.analytics->Records()) {
        if (!r.isUserProperty && r.name == name)
            return &r;
    }
    return nullptr;
}

// The fixed date makes the start of every line the same, so a test can cut the time off by its
// length.
std::string Json(const InMemoryAnalyticsService::Record& r) {
    return LocalAnalyticsService::FormatEvent(QDateTime(QDate(2024, 1, 1), QTime(0, 0)), r.name,
                                              r.parameters);
}

} // namespace

TEST(FirebaseManager, RemoteSettingsOverwriteTheAdSettings) {
    AdsRig::Options o;
    o.remote = {
        {"TIME_ADS_CAPPING_REWARD", "40"}, {"TIME_ADS_CAPPING_INTER", "30"}, {"isUseMediationTurn", "true"}};
    AdsRig rig(o);
    rig.Build(0);
    // Set after Build(0) but before the frames that apply the remote settings, so the checks below
    // show these values being replaced and not merely left at their defaults.
    rig.Sdk().adsPriority = {{AdsMediation::ADMOB, 0}};
    rig.Sdk().bannerMediationNetwork = "MAX";
    rig.Frames(6);
    auto& sdk = rig.Sdk();
    EXPECT_TRUE(FirebaseManager::ins()->is_remote_config_done);
    EXPECT_TRUE(FirebaseManager::ins()->is_remote_config_success);
    EXPECT_FLOAT_EQ(sdk.timeAdsCappingReward, 40.f);
    EXPECT_FLOAT_EQ(sdk.timeAdsCappingInter, 30.f);
    EXPECT_TRUE(sdk.isUseMediationTurn);
    EXPECT_EQ(sdk.bannerMediationNetwork, "ADMOB");
    EXPECT_EQ(sdk.aoaMediationNetwork, "ADMOB");
    EXPECT_EQ(sdk.adsPriority,
              (std::vector<AdsMediationPriority>{{AdsMediation::MAX, 0}, {AdsMediation::ADMOB, 1}}));
    EXPECT_FLOAT_EQ(rig.Timer().maxTime, 40.f);
    // The countdown takes the last 20 seconds of the cycle: 40 - 20 = 20.
    EXPECT_FLOAT_EQ(rig.Timer().timeToShowCountdown, 20.f);
    EXPECT_TRUE(rig.Logged("fetchTask Firebase Commplete"));
    EXPECT_EQ(rig.remote->FetchCount(), 1) << "fetched once per start";
    EXPECT_EQ(rig.analytics->SessionTimeout(), 1800);
}

TEST(FirebaseManager, SenselessRemoteTimesKeepThePreviousValues) {
    struct Case {
        std::string reward, inter;
        float wantReward, wantInter;
    };
    // A reward time must be at least the 20 seconds of the countdown, and an interstitial time
    // must be above 0. So 19 and -5 leave the reward at 25, 0 and -1 leave the interstitial at 25,
    // and the smallest values accepted are 20 and 1.
    for (const Case& c :
         {Case{"19", "0", 25.f, 25.f}, Case{"-5", "-1", 25.f, 25.f}, Case{"20", "1", 20.f, 1.f}}) {
        AdsRig::Options o;
        o.remote = {{"TIME_ADS_CAPPING_REWARD", c.reward},
                    {"TIME_ADS_CAPPING_INTER", c.inter},
                    {"isUseMediationTurn", "true"}};
        AdsRig rig(o);
        rig.Build();
        EXPECT_FLOAT_EQ(rig.Sdk().timeAdsCappingReward, c.wantReward) << c.reward;
        EXPECT_FLOAT_EQ(rig.Sdk().timeAdsCappingInter, c.wantInter) << c.inter;
        EXPECT_FLOAT_EQ(rig.Timer().maxTime, c.wantReward);
        // With a reward time of 20 the countdown starts at 20 - 20 = 0, the lowest start a cycle
        // may have.
        EXPECT_GE(rig.Timer().timeToShowCountdown, 0.f);
        EXPECT_TRUE(rig.Sdk().isUseMediationTurn) << "the sound values still apply";
        EXPECT_TRUE(FirebaseManager::ins()->is_remote_config_success);
        // Only the case with 20 is accepted, and there the log line must be absent.
        const bool refused = c.wantReward != 20.f;
        EXPECT_EQ(rig.Logged("Remote settings: TIME_ADS_CAPPING_REWARD " + c.reward +
                             " is shorter than its 20-second countdown; keeping 25"),
                  refused);
        EXPECT_EQ(rig.remote->FetchCount(), 1) << "a refused value is no reason to fetch again";
    }
}

TEST(FirebaseManager, FailedApplicationsAreRetriedWithGrowingDelaysThenGivenUp) {
    AdsRig::Options o;
    // The text that is not a number makes the application of the settings fail although the fetch
    // itself worked, and this is the kind of failure that is retried.
    o.remote = {
        {"TIME_ADS_CAPPING_REWARD", "thirty"}, {"TIME_ADS_CAPPING_INTER", "25"}, {"isUseMediationTurn", "1"}};
    AdsRig rig(o);
    rig.Build();
    EXPECT_TRUE(
        rig.Logged("Error RefrectProperties: TIME_ADS_CAPPING_REWARD is not a whole number: \"thirty\""));
    EXPECT_FALSE(FirebaseManager::ins()->is_remote_config_success);
    // The time of each new fetch, watched frame by frame.
    std::vector<double> fetchTimes;
    // Build has already made the first fetch, so only the retries are timed below.
    int seen = rig.remote->FetchCount();
    // 40 seconds of 60 frames, well beyond the retry delays of 2, 4 and 8 seconds, which add up to
    // 14.
    for (int frame = 0; frame < 60 * 40; ++frame) {
        rig.Frames(1);
        if (rig.remote->FetchCount() != seen) {
            seen = rig.remote->FetchCount();
            fetchTimes.push_back(Time::TimeSinceStart());
        }
    }
    ASSERT_EQ(fetchTimes.size(), 3u);
    // The delay doubles with each retry. Three frames are added to each gap because the next delay
    // starts only after the fetch has been answered and its values refused.
    EXPECT_NEAR(fetchTimes[1] - fetchTimes[0], 4.0 + 3.0 / 60, 0.02);
    EXPECT_NEAR(fetchTimes[2] - fetchTimes[1], 8.0 + 3.0 / 60, 0.02);
    rig.Seconds(100);
    // Another 100 seconds bring no further fetch: the first one and its retries are all there is.
    EXPECT_EQ(rig.remote->FetchCount(), 1 + FirebaseManager::MaxFetchRetries);
    EXPECT_TRUE(
        rig.Logged("Remote settings: giving up for this run after 3 retries (TIME_ADS_CAPPING_REWARD is "
                   "not a whole number: \"thirty\")"));
    EXPECT_FLOAT_EQ(rig.Sdk().timeAdsCappingReward, 25.f) << "the defaults stay";
}

TEST(FirebaseManager, AFetchThatCannotStartIsRetriedThenAppliedOnceItWorks) {
    AdsRig rig;
    // The fetch at the start and the first retry both throw; the second retry is the one that
    // works.
    rig.remote->ThrowOnNextFetches(2);
    rig.Build();
    EXPECT_TRUE(rig.Logged("remote settings fetch could not be started"));
    // Covers the delays of 2 and 4 seconds with a little room for the frames in between.
    rig.Seconds(2.1 + 4.1 + 0.2);
    EXPECT_TRUE(FirebaseManager::ins()->is_remote_config_success);
    EXPECT_EQ(FirebaseManager::ins()->FetchRetries(), 0) << "a success starts the count again";
}

TEST(FirebaseManager, AFailedFetchLeavesTheSettingsAndIsNotRepeated) {
    AdsRig rig;
    // This fetch starts but reports failure, unlike one that throws, and it counts as done: no
    // retry follows.
    rig.remote->FailNextFetches(1);
    rig.Build();
    rig.Seconds(60);
    EXPECT_TRUE(rig.Logged("fetchTask Firebase Fail"));
    EXPECT_TRUE(FirebaseManager::ins()->is_remote_config_done);
    EXPECT_FALSE(FirebaseManager::ins()->is_remote_config_success);
    EXPECT_EQ(rig.remote->FetchCount(), 1);
    // The timer keeps the 60 seconds it has without remote settings; an applied default set would
    // have made it 25.
    EXPECT_FLOAT_EQ(rig.Timer().maxTime, 60.f);
}

TEST(FirebaseManager, UnusableServicesDropLogEventsButNotProductEvents) {
    AdsRig rig;
    rig.analytics->available = false;
    rig.analytics->status = "UnavailableMissing";
    rig.Build();
    // With this preference set, ShowAOA logs an attempt when the services are usable, so the count
    // of 0 below comes from the failed check.
    rig.Prefs().SetInt("First-AOA", 1);
    rig.Ads().ShowAOA();
    FirebaseManager::event_category("animals");
    EXPECT_TRUE(rig.Logged("Dependencies Firebase Error: UnavailableMissing"));
    EXPECT_FALSE(FirebaseManager::ins()->firebaseIniting);
    EXPECT_FALSE(FirebaseManager::ins()->fireBaseReady);
    EXPECT_EQ(rig.Count("af_AOA_attempt"), 0);
    EXPECT_EQ(rig.Count("open_game"), 1);
    EXPECT_EQ(rig.Count("category_selected"), 1);
    // No settings are asked for once the services are found unusable.
    EXPECT_EQ(rig.remote->FetchCount(), 0);
}

TEST(FirebaseManager, ACheckThatThrowsIsLogged) {
    AdsRig rig;
    rig.analytics->throwOnCheck = true;
    rig.Build();
    EXPECT_TRUE(rig.Logged("Firebase Init Error:analytics service cannot be reached"));
    // The flag has to fall on an exception too, or the start would seem to be still under way.
    EXPECT_FALSE(FirebaseManager::ins()->firebaseIniting);
}

TEST(FirebaseManager, LogEventsBeforeTheServicesAnswerAreLost) {
    AdsRig rig;
    rig.Build();
    EXPECT_EQ(rig.Count("open_app"), 0) << "sent at start, before the usability answer";
    rig.Prefs().SetInt("First-AOA", 1);
    rig.Ads().ShowAOA();
    // The same kind of event gets through here because Build has let the usability answer arrive.
    EXPECT_EQ(rig.Count("af_AOA_attempt"), 1);
}

TEST(FirebaseManager, ADebugBuildSendsProductEventsButNoAdFunnelOrRevenue) {
    for (const bool debug : {true, false}) {
        AdsRig rig({.debugBuild = debug});
        // With nothing from MAX the request falls through to ADMOB, which adds the load failure to
        // the expected events.
        rig.max->Settings().fillRate = 0.0;
        rig.Build();
        // Holds the countdown timer still, so no popup comes up during the 26 seconds. Those are
        // needed to get past the 25-second gap between interstitials.
        rig.Timer().AddIgnoreMenu(rig.root);
        rig.Seconds(26);
        rig.Ads().ShowInterstitial("", nullptr);
        ASSERT_EQ(rig.Showing(), "ADMOB");
        rig.CloseAd();
        FirebaseManager::event_level("cat");
        FirebaseManager::event_tutorial("language");
        std::vector<std::string> adEvents;
        for (const auto& name : rig.analytics->EventNames()) {
            // Matches at position 0 only, so it is a prefix test; it takes in the "af_inters"
            // names as well. The ad itself is shown in both builds, only its reports differ.
            if (name.rfind("af_inter", 0) == 0 || name == "ad_impression")
                adEvents.push_back(name);
        }
        EXPECT_EQ(rig.Count("open_game"), 1);
        EXPECT_EQ(rig.Count("level_selected"), 1);
        EXPECT_EQ(rig.Count("tutorial_complete"), 1);
        if (debug)
            EXPECT_TRUE(adEvents.empty());
        else
            EXPECT_EQ(adEvents,
                      (std::vector<std::string>{"af_inter_attempt", "af_inter_load_fail_MAX",
                                                "af_inters_ADMOB", "ad_impression", "af_inters_closeADMOB"}));
    }
}

TEST(FirebaseManager, RevenueReports) {
    AdsRig rig;
    rig.Build();
    // What networks that pay report for an interstitial each.
    auto paid = [](const std::string& unit, std::int64_t micros, const std::string& network) {
        AdRevenueInfo info;
        info.adUnitId = unit;
        info.valueMicros = micros;
        info.revenue = static_cast<double>(micros) / 1e6;
        info.networkName = network;
        return info;
    };
    // Raised straight on the services, so no ad has to be loaded or shown. The MAX report passes
    // on the network and unit names it was given, while the AdMob report puts fixed names in their
    // place.
    rig.max->OnPaid.Raise(paid(rig.Max().InterstitialAdUnitId, 2500, "AppLovin test"));
    rig.admob->OnPaid.Raise(paid(rig.Admob()._adUnitId_inter, 12345, "AdMob test"));
    std::vector<std::string> lines;
    for (const auto& r : rig.analytics->Records()) {
        if (r.name == "ad_impression")
            lines.push_back(Json(r).substr(std::string(R"({"time":"2024-01-01T00:00:00.000",)").size()));
    }
    EXPECT_EQ(
        lines,
        (std::vector<std::string>{
            R"("event":"ad_impression","params":{"ad_platform":"AppLovin","ad_source":"AppLovin test",)"
            R"("ad_unit_name":"local-max-interstitial","ad_format":"INTER","value":0.0025,"currency":"USD"}})",
            R"("event":"ad_impression","params":{"ad_platform":"Admob","ad_source":"Admob Network",)"
            R"("ad_unit_name":"Interstitial","ad_format":"Interstitial","value":0.012345,"currency":"USD"}})",
        }));
    const auto* admob = Find(rig, "ad_impression");
    // Ends on the last report, which is AdMob's because it was raised second. Its value is the
    // fifth parameter, index 4.
    for (const auto& r : rig.analytics->Records()) {
        if (r.name == "ad_impression")
            admob = &r;
    }
    EXPECT_EQ(std::get<double>(admob->parameters[4].value), 0.012345)
        << "the single-precision value, as sent";
    // A float widened to double would carry extra digits and fail this exact comparison, so the
    // value has to be turned back into its short decimal form.
    EXPECT_EQ(FirebaseManager::SinglePrecision(12345.f / 1000000.f), 0.012345);
}

TEST(FirebaseManager, ATestAdReportsNoRevenueAndSaysItCameFromATestNetwork) {
    AdsRig rig;
    rig.Build();
    // Keeps the popup away while the gap between interstitials runs out.
    rig.Timer().AddIgnoreMenu(rig.root);
    rig.Seconds(26);
    rig.Ads().ShowInterstitial("", nullptr);
    rig.Frames(1);
    rig.CloseAd();
    const auto* report = Find(rig, "ad_impression");
    ASSERT_NE(report, nullptr) << "the impression is still logged";
    std::map<std::string, std::string> params;
    // Parameters hold different types, so each is turned into text to fit one map. A double
    // becomes "0.000000", which is why the value is read back as a number below.
    for (const auto& p : report->parameters)
        params[p.name] = std::visit(
            [](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                    return v;
                else
                    return std::to_string(v);
            },
            p.value);
    EXPECT_EQ(params["network_type"], "test");
    EXPECT_EQ(std::stod(params["value"]), 0.0);
}

TEST(FirebaseManager, DayPropertyCountsDaysOfTheYear) {
    struct Case {
        QDateTime first, second;
        std::string label;
    };
    // The same day gives D0 and the next day D1. At the turn of the year the day number drops from
    // 366 to 1, and the label expected is D0.
    for (const Case& c : {Case{Day(5, 6, 9), Day(5, 6, 22), "D0"}, Case{Day(5, 6, 9), Day(5, 7, 9), "D1"},
                          Case{QDateTime(QDate(2024, 12, 31), QTime(10, 0)),
                               QDateTime(QDate(2025, 1, 1), QTime(10, 0)), "D0"}}) {
        // Both runs share this folder, so the second can find the day the first one stored. A
        // later property overwrites the earlier, which leaves the label of the second run.
        test::TempDir dir;
        std::string got;
        for (const QDateTime& when : {c.first, c.second}) {
            AdsRig rig({.dataFolder = dir.Path(), .now = when});
            rig.Build();
            for (const auto& r : rig.analytics->Records()) {
                if (r.isUserProperty && r.name == "day")
                    got = r.value;
            }
        }
        EXPECT_EQ(got, c.label);
    }
}
