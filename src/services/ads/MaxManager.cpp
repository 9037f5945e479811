#include "services/ads/MaxManager.h"

#include "engine/core/AppContext.h"
#include "engine/core/Log.h"
#include "engine/core/PlatformProfile.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsServices.h"
#include "services/ads/DelayedCall.h"
#include "services/analytics/FirebaseManager.h"

#include <algorithm>
#include <cmath>

namespace tintora {

namespace {
void Run(const std::function<void()>& action) {
    if (action)
        action();
}
} // namespace

void MaxManager::OnSingletonAwake() {
    auto& services = AdsServices::Current();
    const auto& ids = services.settings.max;
    SdkKey = ids.sdkKey;
    InterstitialAdUnitId = ids.interstitial;
    RewardedAdUnitId = ids.rewarded;
    BannerAdUnitId = ids.banner;
    MrecAdUnitId = ids.mrec;
    AOAAdUnitId = ids.appOpen;
    network = services.MaxShared();
    subscription = AdNetworkSubscription(network, *this);
}

void MaxManager::OnSingletonDestroy() {
    subscription.Reset();
}

bool MaxManager::IsOurs(const AdEventInfo& info) const {
    switch (info.format) {
    case AdFormat::Interstitial:
        return info.adUnitId == InterstitialAdUnitId;
    case AdFormat::Rewarded:
        return info.adUnitId == RewardedAdUnitId;
    case AdFormat::Banner:
        return info.adUnitId == BannerAdUnitId;
    case AdFormat::MediumRectangle:
        return info.adUnitId == MrecAdUnitId;
    case AdFormat::AppOpen:
        return info.adUnitId == AOAAdUnitId;
    }
    return false;
}

double MaxManager::NextRetryDelay(std::int32_t& attempts) const {
    ++attempts;
    return std::pow(2.0, std::min(4, attempts));
}

void MaxManager::Setup() {
    std::weak_ptr<Object> self = shared_from_this();
    network->Initialize([this, self] {
        if (auto live = self.lock(); !live || !live->IsAlive())
            return;
        Log::Info("MAX SDK Initialized");
        LoadAppOpenAd();
        LoadInterstitial();
        LoadRewardedAd();
        LoadMrec();
    });
}

// Interstitial

void MaxManager::LoadInterstitial() {
    if (!network->HasNetworkAccess() || network->IsReady(AdFormat::Interstitial, InterstitialAdUnitId))
        return;
    network->Load(AdFormat::Interstitial, InterstitialAdUnitId);
}

bool MaxManager::IsLoadedInterstitial() const {
    return network->IsReady(AdFormat::Interstitial, InterstitialAdUnitId);
}

bool MaxManager::ShowInterstitial(const std::string&, Action OnFinish) {
    OnInter_Finish = std::move(OnFinish);
    if (!IsLoadedInterstitial()) {
        FirebaseManager::ads_inter_load_fail("MAX");
        return false;
    }
    const auto shown = network->Show(AdFormat::Interstitial, InterstitialAdUnitId);
    if (!shown) {
        Log::Warning("Lỗi Inter: " + shown.error);
        return false;
    }
    return true;
}

// Rewarded ad

void MaxManager::LoadRewardedAd() {
    if (!network->HasNetworkAccess() || network->IsReady(AdFormat::Rewarded, RewardedAdUnitId))
        return;
    network->Load(AdFormat::Rewarded, RewardedAdUnitId);
}

bool MaxManager::ShowRewardedAd(const std::string& placement, Action OnFinish, Action OnFail) {
    Log::Info("Call reward");
    _rewardPlacement = placement;
    if (AdsManager::InDevelopmentTools()) {
        Run(OnFinish);
        return true;
    }
    OnRewardAds_Complete = std::move(OnFinish);
    OnRewardAds_Fail = std::move(OnFail);
    recieveReward = false;
    FirebaseManager::ads_reward_click(placement);
    if (!network->IsReady(AdFormat::Rewarded, RewardedAdUnitId)) {
        Log::Warning("Lỗi chưa load đc Video Ads");
        LoadRewardedAd();
        Run(OnRewardAds_Fail);
        return false;
    }
    const auto shown = network->Show(AdFormat::Rewarded, RewardedAdUnitId);
    if (!shown) {
        Log::Info("Lỗi VideoAds: " + shown.error);
        Run(OnRewardAds_Fail);
        return false;
    }
    AdsManager::SetShowingVideoAds(true);
    return true;
}

// Banner, medium rectangle, app-open ad

void MaxManager::ShowBanner() {
    if (AdsManager::InDevelopmentTools())
        return;
    if (!bannerCreated) {
        bannerCreated = true;
        network->Load(AdFormat::Banner, BannerAdUnitId);
    }
    network->Show(AdFormat::Banner, BannerAdUnitId);
}

void MaxManager::HideBanner() {
    if (bannerCreated)
        network->Hide(AdFormat::Banner, BannerAdUnitId);
}

void MaxManager::LoadMrec() {
    network->Load(AdFormat::MediumRectangle, MrecAdUnitId);
}

void MaxManager::HideMrec() {
    if (AdsManager::InDevelopmentTools())
        return;
    const auto hidden = network->Hide(AdFormat::MediumRectangle, MrecAdUnitId);
    if (!hidden)
        Log::Warning("Lỗi Inter: " + hidden.error);
}

void MaxManager::LoadAppOpenAd() {
    if (AdsManager::InDevelopmentTools() || network->IsReady(AdFormat::AppOpen, AOAAdUnitId))
        return;
    network->Load(AdFormat::AppOpen, AOAAdUnitId);
}

bool MaxManager::ShowAOA() {
    if (AdsManager::InDevelopmentTools() || !network->IsReady(AdFormat::AppOpen, AOAAdUnitId))
        return false;
    const auto shown = network->Show(AdFormat::AppOpen, AOAAdUnitId);
    if (!shown) {
        Log::Info("Lỗi Inter: " + shown.error);
        return false;
    }
    // Like AdMob's: the return from this ad is the app's own, and must not try another.
    AdsManager::SetShowingVideoAds(true);
    return true;
}

// Network callbacks

void MaxManager::OnLoaded(const AdEventInfo& info) {
    if (!IsOurs(info))
        return;
    if (info.format == AdFormat::Interstitial) {
        interstitialRetryAttempt = 0;
        Log::Info("Interstitial loaded");
    } else if (info.format == AdFormat::Rewarded) {
        Log::Info("Rewarded ad loaded");
        rewardedRetryAttempt = 0;
    } else if (info.format == AdFormat::AppOpen) {
        aoaRetryAttempt = 0;
    }
}

void MaxManager::OnLoadFailed(const AdEventInfo& info) {
    if (!IsOurs(info))
        return;
    switch (info.format) {
    case AdFormat::Interstitial:
        StartCoroutine(DelayedCall(NextRetryDelay(interstitialRetryAttempt), [this] { LoadInterstitial(); }));
        Log::Info("Interstitial failed to load with error code: " + info.message);
        break;
    case AdFormat::Rewarded:
        StartCoroutine(DelayedCall(NextRetryDelay(rewardedRetryAttempt), [this] { LoadRewardedAd(); }));
        Log::Info("Rewarded ad failed to load with error code: " + info.message);
        FirebaseManager::ads_reward_fail(_rewardPlacement, "Load Fail: " + info.message);
        break;
    case AdFormat::AppOpen:
        // A failed app-open load is tried again after a growing pause, so that a network
        // with no fill is not asked without end.
        StartCoroutine(DelayedCall(NextRetryDelay(aoaRetryAttempt), [this] { LoadAppOpenAd(); }));
        break;
    default:
        break;
    }
}

void MaxManager::OnOpened(const AdEventInfo& info) {
    if (!IsOurs(info))
        return;
    if (info.format == AdFormat::Interstitial) {
        interstitialRetryAttempt = 0;
        Log::Info("Interstitial Displayed");
        FirebaseManager::ads_inter_show("MAX");
    } else if (info.format == AdFormat::Rewarded) {
        recieveReward = false;
        Log::Info("Rewarded ad displayed");
        FirebaseManager::ads_reward_show(_rewardPlacement);
    }
}

void MaxManager::OnClosed(const AdEventInfo& info) {
    if (!IsOurs(info))
        return;
    if (info.format == AdFormat::Interstitial) {
        LoadInterstitial();
        Run(OnInter_Finish);
        Log::Info("Interstitial dismissed");
        FirebaseManager::ads_inter_close("MAX");
    } else if (info.format == AdFormat::Rewarded) {
        LoadRewardedAd();
        if (recieveReward) {
            recieveReward = false;
            auto complete = std::move(OnRewardAds_Complete);
            OnRewardAds_Complete = nullptr;
            Run(complete);
        } else {
            auto fail = std::move(OnRewardAds_Fail);
            OnRewardAds_Fail = nullptr;
            Run(fail);
        }
        AdsManager::SetShowingVideoAds(false);
        Log::Info("Rewarded ad dismissed");
    } else if (info.format == AdFormat::AppOpen) {
        // A used app-open ad is replaced, so that a later return to the app can show one.
        LoadAppOpenAd();
    }
}

void MaxManager::OnShowFailed(const AdEventInfo& info) {
    if (!IsOurs(info))
        return;
    if (info.format == AdFormat::Interstitial) {
        LoadInterstitial();
        Run(OnInter_Finish);
        Log::Info("Interstitial failed to display with error code: " + info.message);
    } else if (info.format == AdFormat::Rewarded) {
        LoadRewardedAd();
        auto fail = std::move(OnRewardAds_Fail);
        OnRewardAds_Fail = nullptr;
        Run(fail);
        AdsManager::SetShowingVideoAds(false);
        Log::Info("Rewarded ad failed to display with error code: " + info.message);
        FirebaseManager::ads_reward_fail(_rewardPlacement, "Display Fail: " + info.message);
    } else if (info.format == AdFormat::AppOpen) {
        LoadAppOpenAd();
    }
}

void MaxManager::OnClicked(const AdEventInfo& info) {
    if (!IsOurs(info))
        return;
    if (info.format == AdFormat::Interstitial)
        interstitialRetryAttempt = 0;
    else if (info.format == AdFormat::Rewarded)
        Log::Info("Rewarded ad clicked");
}

void MaxManager::OnPaid(const AdRevenueInfo& info) {
    if (!IsOurs({info.format, info.adUnitId, {}}))
        return;
    if (info.format == AdFormat::Interstitial)
        Log::Info("Interstitial revenue paid");
    FirebaseManager::ADS_RevenuePain({{"ad_platform", std::string("AppLovin")},
                                      {"ad_source", info.networkName},
                                      {"ad_unit_name", info.adUnitId},
                                      {"ad_format", std::string(AdFormatLabel(info.format))}},
                                     info.revenue);
}

void MaxManager::OnRewarded(const AdRewardInfo& info) {
    if (info.adUnitId != RewardedAdUnitId)
        return;
    recieveReward = true;
    Log::Info("Rewarded ad received reward");
    FirebaseManager::ads_reward_complete(_rewardPlacement);
}

} // namespace tintora
