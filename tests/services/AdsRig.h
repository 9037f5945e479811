#pragma once
// One run of the ad system for tests: a fresh app context on a fixed clock (optionally over
// a data folder kept between runs), in-memory networks, analytics and remote settings, and
// the scene objects the app builds. The frame loop is stepped by hand; the log is captured.

#include "base/GameHelper.h"
#include "engine/core/AppContext.h"
#include "engine/core/Clock.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlatformProfile.h"
#include "engine/core/Preferences.h"
#include "engine/platform/InMemoryAdNetwork.h"
#include "engine/platform/InMemoryAnalyticsService.h"
#include "engine/platform/InMemoryRemoteSettingsService.h"
#include "engine/platform/InMemoryScreenSaverInhibitor.h"
#include "services/ads/AdmobManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsSDK.h"
#include "services/ads/AdsServices.h"
#include "services/ads/AdsSystem.h"
#include "services/ads/AdsTimeManager.h"
#include "services/ads/MaxManager.h"
#include "services/ads/SplashAds.h"
#include "services/analytics/AnalyticsServices.h"
#include "services/analytics/FirebaseManager.h"
#include "support/QtTestApp.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace tintora::test {

inline QDateTime Day(int month, int day, int hour = 10) {
    return QDateTime(QDate(2024, month, day), QTime(hour, 0));
}

class AdsRig {
public:
    struct Options {
        std::string dataFolder;
        QDateTime now = Day(5, 6);
        bool noAds = false;
        bool debugBuild = false;
        // Server values of the remote settings; the defaults of the ad settings.
        std::map<std::string, std::string> remote{{"TIME_ADS_CAPPING_REWARD", "25"},
                                                  {"TIME_ADS_CAPPING_INTER", "25"},
                                                  {"isUseMediationTurn", "false"}};
    };

    AdsRig() : AdsRig(Options{}) {}
    explicit AdsRig(const Options& o)
        : ctx({.dataFolder = o.dataFolder, .logToStderr = false}),
          clock(std::make_shared<FixedClock>(o.now)) {
        EnsureQtApp();
        ctx.SetClock(clock);
        ctx.Profile().isDebugBuild = o.debugBuild;
        ctx.Log().OnMessage.Subscribe([this](LogLevel, const std::string& text) { logs.push_back(text); });
        auto& ads = AdsServices::Current();
        ads.admobNetwork = admob;
        ads.maxNetwork = max;
        ads.screenSaver = screen;
        ads.noAds = o.noAds;
        ads.settings = AdNetworkSettings::Load();
        auto& an = AnalyticsServices::Current();
        an.analytics = analytics;
        an.remoteSettings = remote;
        remote->SetServerValues(o.remote);
    }

    // The scene objects of the ad system, as the app builds them; steps the start-up frames
    // (networks initialised and loaded, remote settings applied).
    void Build(int startFrames = 6) {
        root = AdsSystem::CreateObjects();
        Frames(startFrames);
    }

    void Frames(int n) { ctx.Loop().StepFrames(n); }
    void Seconds(double s) { ctx.Loop().StepSeconds(s); }

    Preferences& Prefs() { return ctx.Prefs(); }
    AdsSDK& Sdk() { return *AdsSDK::ins(); }
    AdsManager& Ads() { return *AdsManager::ins(); }
    AdsTimeManager& Timer() { return *AdsTimeManager::I(); }
    AdmobManager& Admob() { return *AdmobManager::ins(); }
    MaxManager& Max() { return *MaxManager::ins(); }

    bool Logged(const std::string& text) const { return std::count(logs.begin(), logs.end(), text) > 0; }
    int Count(const std::string& event) const { return analytics->CountOf(event); }
    // Which network has a full-screen ad open: "ADMOB", "MAX" or "".
    std::string Showing() const {
        if (admob->ShownAd())
            return "ADMOB";
        return max->ShownAd() ? "MAX" : "";
    }
    // The user closes the open full-screen ad; its callbacks arrive in the next frame.
    void CloseAd() {
        admob->CloseShownAd();
        max->CloseShownAd();
        Frames(2);
    }

    AppContext ctx;
    std::shared_ptr<FixedClock> clock;
    std::shared_ptr<InMemoryAdNetwork> admob = std::make_shared<InMemoryAdNetwork>("AdMob test");
    std::shared_ptr<InMemoryAdNetwork> max = std::make_shared<InMemoryAdNetwork>("AppLovin test");
    std::shared_ptr<InMemoryScreenSaverInhibitor> screen = std::make_shared<InMemoryScreenSaverInhibitor>();
    std::shared_ptr<InMemoryAnalyticsService> analytics = std::make_shared<InMemoryAnalyticsService>();
    std::shared_ptr<InMemoryRemoteSettingsService> remote = std::make_shared<InMemoryRemoteSettingsService>();
    Ref<GameObject> root;
    std::vector<std::string> logs;
};

} // namespace tintora::test
