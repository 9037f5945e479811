#include "services/ads/AdmobManager.h"

#include "engine/core/AppContext.h"
#include "engine/core/Log.h"
#include "engine/core/PlatformProfile.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsServices.h"
#include "services/ads/DelayedCall.h"
#include "services/analytics/FirebaseManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tintora {

namespace {
// Labels of AdMob revenue reports per format.
const char* RevenueLabel(AdFormat format) {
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
} // namespace

void AdmobManager::OnSingletonAwake() {
    auto& services = AdsServices::Current();
    const auto& ids = services.settings.admob;
    _adUnitId_inter = ids.interstitial;
    _adUnitId_banner = ids.banner;
    _adUnitId_reward = ids.rewarded;
    _adUnitId_aoa = ids.appOpen;
    _adUnitId_native_overlay = ids.nativeOverlay;
    network = services.AdmobShared();
    subscription = AdNetworkSubscription(network, *this);
}

void AdmobManager::OnSingletonDestroy() {
    subscription.Reset();
}

const std::string& AdmobManager::UnitOf(AdFormat format) const {
    switch (format) {
    case AdFormat::Interstitial:
        return _adUnitId_inter;
    case AdFormat::Banner:
        return _adUnitId_banner;
    case AdFormat::Rewarded:
        return _adUnitId_reward;
    case AdFormat::AppOpen:
        return _adUnitId_aoa;
    default:
        return _adUnitId_native_overlay;
    }
}

std::optional<AdFormat> AdmobManager::Ours(const AdEventInfo& info) const {
    if (info.format == AdFormat::MediumRectangle || info.adUnitId != UnitOf(info.format))
        return std::nullopt;
    return info.format;
}

void AdmobManager::Setup() {
    std::weak_ptr<Object> self = shared_from_this();
    network->Initialize([this, self] {
        if (auto live = self.lock(); !live || !live->IsAlive())
            return;
        Log::Warning("Load AOA ...");
        LoadAppOpenAd();
        LoadRewardedAd();
        LoadInterstitial();
    });
}

// Interstitial

void AdmobManager::LoadInterstitial() {
    if (interstitialAd) {
        network->Destroy(AdFormat::Interstitial, _adUnitId_inter);
        interstitialAd.reset();
    }
    network->Load(AdFormat::Interstitial, _adUnitId_inter);
}

bool AdmobManager::IsInterReady() const {
    return interstitialAd && network->IsReady(AdFormat::Interstitial, _adUnitId_inter);
}

bool AdmobManager::ShowInterstitial(const std::string&, Action OnFinish) {
    if (!IsInterReady()) {
        Log::Info("Interstitial ad is not ready yet.");
        FirebaseManager::ads_inter_load_fail("ADMOB");
        return false;
    }
    if (!network->Show(AdFormat::Interstitial, _adUnitId_inter))
        return false;
    if (auto ads = AdsManager::ins()) {
        ads->_timeWatchAdsLastest = 0.f;
        ads->showingVideoAds = true;
    }
    _onInter_Finish = std::move(OnFinish);
    return true;
}

// Banner

void AdmobManager::ShowBanner() {
    if (!_bannerView) {
        _bannerView = true;
        network->Load(AdFormat::Banner, _adUnitId_banner);
    }
    network->Show(AdFormat::Banner, _adUnitId_banner);
}

void AdmobManager::HideBanner() {
    if (_bannerView)
        network->Hide(AdFormat::Banner, _adUnitId_banner);
}

// App-open ad

void AdmobManager::LoadAppOpenAd() {
    if (_appOpenAd) {
        Log::Info("Destroying app open ad.");
        network->Destroy(AdFormat::AppOpen, _adUnitId_aoa);
        _appOpenAd.reset();
    }
    network->Load(AdFormat::AppOpen, _adUnitId_aoa);
}

bool AdmobManager::IsAdAvailable() const {
    return _appOpenAd && network->IsReady(AdFormat::AppOpen, _adUnitId_aoa);
}

bool AdmobManager::ShowAdIfAvailable() {
    if (AdsManager::InDevelopmentTools())
        return true;
    const bool available = IsAdAvailable();
    Log::Info(std::string("aoa available: ") + (available ? "True" : "False"));
    if (!available)
        return false;
    AdsManager::SetShowingVideoAds(true);
    if (!network->Show(AdFormat::AppOpen, _adUnitId_aoa)) {
        AdsManager::SetShowingVideoAds(false);
        return false;
    }
    FirebaseManager::LogEvent("af_AOA_ADMOB");
    return true;
}

// Rewarded ad

void AdmobManager::LoadRewardedAd() {
    if (rewardedAd) {
        network->Destroy(AdFormat::Rewarded, _adUnitId_reward);
        rewardedAd.reset();
    }
    network->Load(AdFormat::Rewarded, _adUnitId_reward);
}

bool AdmobManager::ShowRewardedAd(Action c) {
    if (!rewardedAd || !network->IsReady(AdFormat::Rewarded, _adUnitId_reward)) {
        Log::Info("Quảng cáo chưa sẵn sàng.");
        return false;
    }
    if (!network->Show(AdFormat::Rewarded, _adUnitId_reward))
        return false;
    AdsManager::SetShowingVideoAds(true);
    onReward = std::move(c);
    return true;
}

// Network callbacks

void AdmobManager::OnLoaded(const AdEventInfo& info) {
    const auto format = Ours(info);
    if (!format)
        return;
    switch (*format) {
    case AdFormat::Interstitial:
        Log::Info("Interstitial ad loaded with response : " + info.message);
        interstitialRetryAttempt = 0;
        interstitialAd = LoadedAd{info.message};
        break;
    case AdFormat::AppOpen:
        Log::Info("aoa loaded with response : " + info.message);
        _appOpenAd = LoadedAd{info.message};
        break;
    case AdFormat::Rewarded:
        rewardedAd = LoadedAd{info.message};
        Log::Info("Quảng cáo đã tải thành công.");
        break;
    case AdFormat::Banner:
        Log::Info("Banner view loaded an ad with response : " + info.message);
        break;
    default:
        break;
    }
}

void AdmobManager::OnLoadFailed(const AdEventInfo& info) {
    const auto format = Ours(info);
    if (!format)
        return;
    switch (*format) {
    case AdFormat::Interstitial: {
        Log::Error("interstitial ad failed to load an ad with error : " + info.message);
        ++interstitialRetryAttempt;
        const double delay = std::pow(2.0, std::min(4, interstitialRetryAttempt));
        StartCoroutine(DelayedCall(delay, [this] { LoadInterstitial(); }));
        break;
    }
    case AdFormat::AppOpen:
        Log::Error("aoa failed to load an ad with error : " + info.message);
        StartCoroutine(DelayedCall(8.0, [this] { LoadAppOpenAd(); }));
        break;
    case AdFormat::Rewarded:
        Log::Error("Tải quảng cáo thất bại: " + info.message);
        break;
    case AdFormat::Banner:
        Log::Error("Banner view failed to load an ad with error : " + info.message);
        FirebaseManager::LogEvent("af_Banner_Load_Fail_ADMOB");
        break;
    default:
        break;
    }
}

void AdmobManager::OnOpened(const AdEventInfo& info) {
    const auto format = Ours(info);
    if (!format)
        return;
    switch (*format) {
    case AdFormat::Interstitial:
        Log::Info("Interstitial ad full screen content opened.");
        FirebaseManager::ads_inter_show("ADMOB");
        break;
    case AdFormat::AppOpen:
        Log::Info("Displayed app open ad");
        AdsManager::SetShowingVideoAds(true);
        FirebaseManager::LogEvent("af_AOA_Show_ADMOB");
        break;
    case AdFormat::Rewarded:
        Log::Info("Quảng cáo đã mở toàn màn hình.");
        FirebaseManager::ads_reward_show("reward");
        break;
    default:
        break;
    }
}

void AdmobManager::OnClosed(const AdEventInfo& info) {
    const auto format = Ours(info);
    if (!format)
        return;
    switch (*format) {
    case AdFormat::Interstitial: {
        Log::Info("Interstitial ad full screen content closed.");
        interstitialAd.reset();
        LoadInterstitial();
        auto finish = _onInter_Finish;
        if (finish)
            finish();
        FirebaseManager::ads_inter_close("ADMOB");
        break;
    }
    case AdFormat::AppOpen:
        Log::Info("Closed app open ad");
        _appOpenAd.reset();
        LoadAppOpenAd();
        AdsManager::SetShowingVideoAds(false);
        FirebaseManager::LogEvent("af_AOA_Close_ADMOB");
        break;
    case AdFormat::Rewarded:
        Log::Info("Quảng cáo đã đóng.");
        rewardedAd.reset();
        onReward = nullptr;
        LoadRewardedAd();
        break;
    default:
        break;
    }
}

void AdmobManager::OnShowFailed(const AdEventInfo& info) {
    const auto format = Ours(info);
    if (!format)
        return;
    switch (*format) {
    case AdFormat::Interstitial:
        Log::Error("Interstitial ad failed to open full screen content with error : " + info.message);
        interstitialAd.reset();
        LoadInterstitial();
        FirebaseManager::ads_inter_display_fail("ADMOB");
        break;
    case AdFormat::AppOpen:
        _appOpenAd.reset();
        LoadAppOpenAd();
        AdsManager::SetShowingVideoAds(false);
        break;
    case AdFormat::Rewarded:
        Log::Error("Quảng cáo lỗi khi hiển thị: " + info.message);
        rewardedAd.reset();
        onReward = nullptr;
        LoadRewardedAd();
        break;
    default:
        break;
    }
}

void AdmobManager::OnImpression(const AdEventInfo& info) {
    const auto format = Ours(info);
    if (format == AdFormat::Interstitial)
        Log::Info("Interstitial ad recorded an impression.");
    else if (format == AdFormat::AppOpen)
        Log::Info("App open ad recorded an impression.");
    else if (format == AdFormat::Rewarded)
        Log::Info("Đã ghi nhận lượt hiển thị quảng cáo.");
}

void AdmobManager::OnClicked(const AdEventInfo& info) {
    const auto format = Ours(info);
    if (format == AdFormat::Interstitial)
        Log::Info("Interstitial ad was clicked.");
    else if (format == AdFormat::AppOpen)
        Log::Info("App open ad was clicked.");
}

void AdmobManager::OnPaid(const AdRevenueInfo& info) {
    if (!Ours({info.format, info.adUnitId, {}}))
        return;
    const char* label = RevenueLabel(info.format);
    const float value = static_cast<float>(info.valueMicros) / 1000000.f;
    FirebaseManager::ADS_RevenuePain({{"ad_platform", std::string("Admob")},
                                      {"ad_source", std::string("Admob Network")},
                                      {"ad_unit_name", std::string(label)},
                                      {"ad_format", std::string(label)}},
                                     FirebaseManager::SinglePrecision(value));
}

void AdmobManager::OnRewarded(const AdRewardInfo& info) {
    if (info.adUnitId != _adUnitId_reward)
        return;
    char amount[32];
    std::snprintf(amount, sizeof amount, "%g", info.amount);
    Log::Info("Người dùng nhận thưởng: " + std::string(amount) + " " + info.type);
    auto reward = std::move(onReward);
    onReward = nullptr;
    if (reward)
        reward();
}

} // namespace tintora
