/*
 * Loads the ad ids and network tuning from the bundled asset and from an override file, and
 * fetches the bundled remote settings, checking that they give usable values. A plain Load() is
 * the baseline for both override results, and the rig's captured log shows whether loading
 * complained.
 */
#include "services/AdsRig.h"

#include "engine/core/FileUtil.h"
#include "engine/platform/LocalRemoteSettingsService.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace tintora;
using namespace tintora::test;

TEST(AdNetworkSettings, BundledAssetGivesEveryUnitIdAndNetwork) {
    AdsRig rig;
    const auto s = AdNetworkSettings::Load();
    for (const std::string* id :
         {&s.admob.appId, &s.admob.interstitial, &s.admob.banner, &s.admob.rewarded, &s.admob.appOpen,
          &s.max.sdkKey, &s.max.interstitial, &s.max.rewarded, &s.max.banner, &s.max.mrec, &s.max.appOpen})
        EXPECT_FALSE(id->empty());
    EXPECT_NE(s.admob.interstitial, s.max.interstitial);
    EXPECT_GT(s.admobNetwork.fillRate, 0.0);
    EXPECT_GT(s.maxNetwork.fillRate, 0.0);
    EXPECT_NE(s.admobNetwork.name, s.maxNetwork.name);
    // gtest evaluates the streamed message only when the check fails, so front() is not reached on
    // an empty log.
    EXPECT_TRUE(rig.logs.empty()) << rig.logs.front();
}

TEST(AdNetworkSettings, AnOverrideFileReplacesOnlyTheKeysItHolds) {
    AdsRig rig;
    TempDir dir;
    const std::string path = dir.File("ads.json");
    // One file covers four situations: a good string, a good number, a name of the wrong type and
    // an unknown top-level key.
    ASSERT_TRUE(FileUtil::WriteFileAtomically(
        path,
        R"({"admob": {"interstitial": "mine"}, "maxNetwork": {"fillRate": 0.25, "name": 7}, "extra": 1})"));
    const auto bundled = AdNetworkSettings::Load();
    const auto s = AdNetworkSettings::Load(path);
    EXPECT_EQ(s.admob.interstitial, "mine");
    EXPECT_EQ(s.admob.banner, bundled.admob.banner);
    EXPECT_DOUBLE_EQ(s.maxNetwork.fillRate, 0.25);
    EXPECT_EQ(s.maxNetwork.name, bundled.maxNetwork.name) << "a value of the wrong type is ignored";

    // Valid JSON, but with an array at its root: the bundled values stay and the log names the
    // path.
    ASSERT_TRUE(FileUtil::WriteFileAtomically(path, "[1, 2]"));
    const auto broken = AdNetworkSettings::Load(path);
    EXPECT_EQ(broken.admob.interstitial, bundled.admob.interstitial);
    EXPECT_TRUE(rig.Logged("Ad network settings: " + path + ": not a JSON object"));
}

TEST(AdNetworkSettings, BundledRemoteSettingsAreSound) {
    AdsRig rig;
    const std::string path = AnalyticsServices::RemoteSettingsPath({});
    ASSERT_FALSE(path.empty());
    LocalRemoteSettingsService service(path);
    bool ok = false;
    // The callback uses ok and service by reference, so both must live through the frames run
    // below.
    service.Fetch(0, [&](RemoteFetchStatus s, const std::string&) {
        ok = s == RemoteFetchStatus::Success;
        service.Activate(nullptr);
    });
    rig.Frames(2);
    ASSERT_TRUE(ok);
    // value_or(0) turns an absent or non-integer value into 0, which fails both lower bounds.
    EXPECT_GE(service.GetValue("TIME_ADS_CAPPING_REWARD").AsInt64().value_or(0), 20);
    EXPECT_GT(service.GetValue("TIME_ADS_CAPPING_INTER").AsInt64().value_or(0), 0);
    EXPECT_TRUE(service.GetValue("isUseMediationTurn").AsBool().has_value());
    EXPECT_EQ(AnalyticsServices::RemoteSettingsPath("/elsewhere.json"), "/elsewhere.json");
}
