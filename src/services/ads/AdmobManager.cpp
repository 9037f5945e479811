/*
 * Drives AdMob ads through a load, show and reload cycle fed by the network's answers. Waking
 * copies the unit ids, obtains the network and routes a callback set per format, so it has to come
 * before Setup, which starts the network and requests the first full-screen ads. A loaded answer
 * fills that format's optional, and the show methods require both that optional and the network's
 * own readiness. When a full-screen ad closes or fails to show, its callback empties the optional
 * and requests the next ad, so the cycle goes on without outside calls. AdsManager's
 * showingVideoAds and cap clock are updated along the way.
 */
#include "services/ads/AdmobManager.h"

#include "engine/core/AppContext.h"
#include "engine/core/DelayedCall.h"
#include "engine/core/Log.h"
#include "engine/core/PlatformProfile.h"
#include "services/ads/AdLoadRetry.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsServices.h"
#include "services/ads/RevenueSource.h"
#include "services/analytics/FirebaseManager.h"

#include <cstdio>

namespace tintora {

namespace {
// Labels of AdMob revenue reports per format.
const char* RevenueLabel(AdFormat format) {
    // The same label is reported as both the unit name and the format; a format without its own
    // case is reported as "Other".
    switch (format) {
    case AdFormat::Interstitial:
        return "Interstitial";
    case AdFormat::AppOpen:
        return "Open Ads";
    case AdFormat::Banner:
        return "Banner";
    case AdFormat::Rewarded:
        return "Rewarded";
    default:
        return "Other";
    }
}

void ReportRevenue(const AdRevenueInfo& info) {
    const char* label = RevenueLabel(info.format);
    // The network gives the value in millionths, so 12500 micros are reported as 0.0125.
    const float value = static_cast<float>(info.valueMicros) / 1000000.f;
    FirebaseManager::ADS_RevenuePain(RevenueSource::Mark(info, {{"ad_platform", std::string("Admob")},
                                                                {"ad_source", std::string("Admob Network")},
                                                                {"ad_unit_name", std::string(label)},
                                                                {"ad_format", std::string(label)}}),
                                     FirebaseManager::SinglePrecision(value));
}
} // namespace

void AdmobManager::OnSingletonAwake() {
    auto& services = AdsServices::Current();
    const auto& ids = services.settings.admob;
    // The router keeps pointers to these strings, not copies. They are declared before the router
    // in the class, so they are destroyed after it and the pointers stay valid for its whole life.
    _adUnitId_inter = ids.interstitial;
    _adUnitId_banner = ids.banner;
    _adUnitId_reward = ids.rewarded;
    _adUnitId_aoa = ids.appOpen;
    _adUnitId_native_overlay = ids.nativeOverlay;
    network = services.AdmobShared();
    // AdMob serves no medium rectangle here, and the native overlay is never shown.
    router.Route(AdFormat::Interstitial, _adUnitId_inter, InterstitialCallbacks());
    router.Route(AdFormat::AppOpen, _adUnitId_aoa, AppOpenCallbacks());
    router.Route(AdFormat::Rewarded, _adUnitId_reward, RewardedCallbacks());
    router.Route(AdFormat::Banner, _adUnitId_banner, BannerCallbacks());
    router.RoutePaid(ReportRevenue);
    // Listening starts last, so the first answer already finds every route and the revenue
    // callback in place.
    router.Listen(network);
}

void AdmobManager::OnSingletonDestroy() {
    // The routed callbacks capture a bare this, so delivery ends here and does not wait for the
    // router's own destructor.
    router.Stop();
}

void AdmobManager::Setup() {
    // The network may finish starting after this object has gone. The weak pointer detects freed
    // memory, and IsAlive an object that is destroyed but still referenced; only past both tests
    // may the captured this be used.
    std::weak_ptr<Object> self = shared_from_this();
    network->Initialize([this, self] {
        if (auto live = self.lock(); !live || !live->IsAlive())
            return;
        Log::Warning("Load AOA ...");
        LoadAppOpenAd();
        LoadRewardedAd();
        // The banner is left out here because ShowBanner loads it on first use.
        LoadInterstitial();
    });
}

// `held` is filled by the loaded callback, not here, so it stays empty from this call until the
// network answers. On a first load, or a retry after a failed one, it is already empty and Destroy
// is skipped.
void AdmobManager::Reload(std::optional<LoadedAd>& held, AdFormat format, const std::string& unitId) {
    if (held) {
        network->Destroy(format, unitId);
        held.reset();
    }
    network->Load(format, unitId);
}

bool AdmobManager::CanShow(const std::optional<LoadedAd>& held, AdFormat format,
                           const std::string& unitId) const {
    // `held` records that a loaded answer came and the ad was not used since; IsReady asks whether
    // the network can still show it. Either alone could be out of date.
    return held && network->IsReady(format, unitId);
}

// Interstitial

void AdmobManager::LoadInterstitial() {
    Reload(interstitialAd, AdFormat::Interstitial, _adUnitId_inter);
}

bool AdmobManager::IsInterReady() const {
    return CanShow(interstitialAd, AdFormat::Interstitial, _adUnitId_inter);
}

// False means no ad was started and OnFinish was not kept, so the caller can try another network
// or run its own copy. The placement is not used for AdMob.
bool AdmobManager::ShowInterstitial(const std::string&, Action OnFinish) {
    if (!IsInterReady()) {
        Log::Info("Interstitial ad is not ready yet.");
        FirebaseManager::ads_inter_load_fail("ADMOB");
        return false;
    }
    if (!network->Show(AdFormat::Interstitial, _adUnitId_inter))
        return false;
    if (auto ads = AdsManager::ins()) {
        // The cap clock restarts for every interstitial AdMob starts, including those requested
        // through the uncapped path.
        ads->_timeWatchAdsLastest = 0.f;
        ads->showingVideoAds = true;
    }
    // Stored only once the network has accepted the show, so a refused request does not replace
    // the callback of an earlier one.
    _onInter_Finish = std::move(OnFinish);
    return true;
}

AdFormatCallbacks AdmobManager::InterstitialCallbacks() {
    return {
        .loaded =
            [this](const AdEventInfo& info) {
                Log::Info("Interstitial ad loaded with response : " + info.message);
                // A success ends the run of failures, so the next failure waits 2 seconds again.
                interstitialRetryAttempt = 0;
                interstitialAd = LoadedAd{info.message};
            },
        .loadFailed =
            [this](const AdEventInfo& info) {
                Log::Error("interstitial ad failed to load an ad with error : " + info.message);
                // The attempt counter lengthens the wait over consecutive failures: the first is
                // retried after 2 seconds, the third after 8, and from the fourth on the wait
                // stays at 16.
                const double delay = NextRetryDelay(interstitialRetryAttempt);
                StartCoroutine(DelayedCall(delay, [this] { LoadInterstitial(); }));
            },
        .opened =
            [](const AdEventInfo&) {
                Log::Info("Interstitial ad full screen content opened.");
                FirebaseManager::ads_inter_show("ADMOB");
            },
        .closed =
            [this](const AdEventInfo&) {
                Log::Info("Interstitial ad full screen content closed.");
                // Emptied before the reload, so that Reload sees no held ad and goes straight to
                // Load.
                interstitialAd.reset();
                LoadInterstitial();
                // A local copy is run because the callback may itself show another interstitial
                // and replace _onInter_Finish; the function being executed must not be overwritten
                // under it.
                auto finish = _onInter_Finish;
                if (finish)
                    finish();
                FirebaseManager::ads_inter_close("ADMOB");
            },
        .showFailed =
            [this](const AdEventInfo& info) {
                Log::Error("Interstitial ad failed to open full screen content with error : " + info.message);
                interstitialAd.reset();
                // The replacement is requested at once; the growing delay applies only if that
                // load fails too.
                LoadInterstitial();
                FirebaseManager::ads_inter_display_fail("ADMOB");
            },
        .impression = [](const AdEventInfo&) { Log::Info("Interstitial ad recorded an impression."); },
        .clicked = [](const AdEventInfo&) { Log::Info("Interstitial ad was clicked."); },
    };
}

// Banner

void AdmobManager::ShowBanner() {
    // _bannerView marks that the banner was requested once. Later calls skip the load and only
    // show it again, for example after HideBanner.
    if (!_bannerView) {
        _bannerView = true;
        network->Load(AdFormat::Banner, _adUnitId_banner);
    }
    network->Show(AdFormat::Banner, _adUnitId_banner);
}

void AdmobManager::HideBanner() {
    // Before the first ShowBanner there is nothing to hide. Hiding keeps _bannerView set, so the
    // banner comes back without a new load.
    if (_bannerView)
        network->Hide(AdFormat::Banner, _adUnitId_banner);
}

AdFormatCallbacks AdmobManager::BannerCallbacks() {
    // The callbacks left out stay empty, and the router ignores those answers. A failed banner
    // load is only logged and reported, with no retry scheduled here.
    return {
        .loaded =
            [](const AdEventInfo& info) {
                Log::Info("Banner view loaded an ad with response : " + info.message);
            },
        .loadFailed =
            [](const AdEventInfo& info) {
                Log::Error("Banner view failed to load an ad with error : " + info.message);
                FirebaseManager::LogEvent("af_Banner_Load_Fail_ADMOB");
            },
    };
}

// App-open ad

void AdmobManager::LoadAppOpenAd() {
    if (_appOpenAd)
        Log::Info("Destroying app open ad.");
    Reload(_appOpenAd, AdFormat::AppOpen, _adUnitId_aoa);
}

bool AdmobManager::IsAdAvailable() const {
    return CanShow(_appOpenAd, AdFormat::AppOpen, _adUnitId_aoa);
}

bool AdmobManager::ShowAdIfAvailable() {
    // Reports success without showing anything, so AdsManager::ShowAOA stops here and does not go
    // on to the other network.
    if (AdsManager::InDevelopmentTools())
        return true;
    const bool available = IsAdAvailable();
    Log::Info(std::string("aoa available: ") + (available ? "True" : "False"));
    if (!available)
        return false;
    // Raised before the show, so that a return to the app caused by the ad itself does not start
    // another app-open ad. A refusal takes it back, since no closed answer will come to clear it.
    AdsManager::SetShowingVideoAds(true);
    if (!network->Show(AdFormat::AppOpen, _adUnitId_aoa)) {
        AdsManager::SetShowingVideoAds(false);
        return false;
    }
    FirebaseManager::LogEvent("af_AOA_ADMOB");
    return true;
}

AdFormatCallbacks AdmobManager::AppOpenCallbacks() {
    return {
        .loaded =
            [this](const AdEventInfo& info) {
                Log::Info("aoa loaded with response : " + info.message);
                _appOpenAd = LoadedAd{info.message};
            },
        .loadFailed =
            [this](const AdEventInfo& info) {
                Log::Error("aoa failed to load an ad with error : " + info.message);
                // The wait is a fixed 8 seconds however many loads have failed, unlike the growing
                // delay of interstitials.
                StartCoroutine(DelayedCall(8.0, [this] { LoadAppOpenAd(); }));
            },
        .opened =
            [](const AdEventInfo&) {
                Log::Info("Displayed app open ad");
                // Set again because a return to the app between the show request and this answer
                // would have cleared it.
                AdsManager::SetShowingVideoAds(true);
                FirebaseManager::LogEvent("af_AOA_Show_ADMOB");
            },
        .closed =
            [this](const AdEventInfo&) {
                Log::Info("Closed app open ad");
                _appOpenAd.reset();
                LoadAppOpenAd();
                AdsManager::SetShowingVideoAds(false);
                FirebaseManager::LogEvent("af_AOA_Close_ADMOB");
            },
        .showFailed =
            [this](const AdEventInfo&) {
                // A failed show brings no use of the ad, but it is dropped like a closed one and a
                // fresh one is requested.
                _appOpenAd.reset();
                LoadAppOpenAd();
                AdsManager::SetShowingVideoAds(false);
            },
        .impression = [](const AdEventInfo&) { Log::Info("App open ad recorded an impression."); },
        .clicked = [](const AdEventInfo&) { Log::Info("App open ad was clicked."); },
    };
}

// Rewarded ad

void AdmobManager::LoadRewardedAd() {
    Reload(rewardedAd, AdFormat::Rewarded, _adUnitId_reward);
}

bool AdmobManager::ShowRewardedAd(Action c) {
    if (!CanShow(rewardedAd, AdFormat::Rewarded, _adUnitId_reward)) {
        Log::Info("Quảng cáo chưa sẵn sàng.");
        return false;
    }
    if (!network->Show(AdFormat::Rewarded, _adUnitId_reward))
        return false;
    // Unlike the app-open path, the flag goes up only after the network accepts, so a refusal has
    // nothing to undo.
    AdsManager::SetShowingVideoAds(true);
    // Held until the reward answer runs it, or until the ad closes or fails to show, which drops
    // it.
    onReward = std::move(c);
    return true;
}

AdFormatCallbacks AdmobManager::RewardedCallbacks() {
    return {
        .loaded =
            [this](const AdEventInfo& info) {
                rewardedAd = LoadedAd{info.message};
                Log::Info("Quảng cáo đã tải thành công.");
            },
        // No retry: the next load comes after a show.
        .loadFailed = [](const AdEventInfo& info) { Log::Error("Tải quảng cáo thất bại: " + info.message); },
        .opened =
            [](const AdEventInfo&) {
                Log::Info("Quảng cáo đã mở toàn màn hình.");
                FirebaseManager::ads_reward_show("reward");
            },
        .closed =
            [this](const AdEventInfo&) {
                Log::Info("Quảng cáo đã đóng.");
                rewardedAd.reset();
                // Closing discards a callback that is still waiting: a user who leaves before
                // earning the reward gets none, and the callback cannot leak into the next ad.
                onReward = nullptr;
                LoadRewardedAd();
            },
        .showFailed =
            [this](const AdEventInfo& info) {
                Log::Error("Quảng cáo lỗi khi hiển thị: " + info.message);
                rewardedAd.reset();
                onReward = nullptr;
                LoadRewardedAd();
            },
        .impression = [](const AdEventInfo&) { Log::Info("Đã ghi nhận lượt hiển thị quảng cáo."); },
        .rewarded =
            [this](const AdRewardInfo& info) {
                char amount[32];
                // %g drops trailing zeros, so an amount of 1 is logged as "1" and 0.5 as "0.5".
                std::snprintf(amount, sizeof amount, "%g", info.amount);
                Log::Info("Người dùng nhận thưởng: " + std::string(amount) + " " + info.type);
                // Taken out of the member before it runs, so a repeated reward answer grants
                // nothing and a callback that starts another rewarded ad can store a new one. The
                // explicit null is needed because a moved-from std::function has an unspecified
                // state.
                auto reward = std::move(onReward);
                onReward = nullptr;
                if (reward)
                    reward();
            },
    };
}

} // namespace tintora
