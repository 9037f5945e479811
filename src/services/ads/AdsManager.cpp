#include "services/ads/AdsManager.h"

#include "base/GameHelper.h"
#include "engine/core/Log.h"
#include "engine/core/PlatformProfile.h"
#include "engine/core/Preferences.h"
#include "engine/core/TimeState.h"
#include "services/ads/AdmobManager.h"
#include "services/ads/AdsPopup.h"
#include "services/ads/AdsSDK.h"
#include "services/ads/AdsServices.h"
#include "services/ads/AdsTimeManager.h"
#include "services/ads/MaxManager.h"
#include "services/ads/SplashAds.h"
#include "services/analytics/FirebaseManager.h"

#include <algorithm>

namespace tintora {

void AdsManager::OnSingletonAwake() {
    AdsServices::Current().ScreenSaver().Inhibit("Tintora", "Colouring in progress");
}

void AdsManager::OnSingletonDestroy() {
    AdsServices::Current().ScreenSaver().Release();
}

void AdsManager::Update() {
    const auto sdk = AdsSDK::ins();
    const float cap = sdk ? sdk->timeAdsCappingInter : 0.f;
    _timeWatchAdsLastest = std::min(_timeWatchAdsLastest + Time::DeltaTime(), cap);
}

bool AdsManager::IsAnyInterstitialReady() {
    return (MaxManager::ins() && MaxManager::ins()->IsLoadedInterstitial()) ||
           (AdmobManager::ins() && AdmobManager::ins()->IsInterReady());
}

void AdsManager::SetShowingVideoAds(bool value) {
    if (auto ads = ins())
        ads->showingVideoAds = value;
}

bool AdsManager::InDevelopmentTools() {
    return AppContext::Current().Profile().isEditor;
}

void AdsManager::ShowInterstitial(const std::string& placement, Action OnFinish) {
    ShowInterstitialInOrder(placement, std::move(OnFinish), true);
}

void AdsManager::ShowInterstitial_fakereward(const std::string& placement, Action OnFinish) {
    ShowInterstitialInOrder(placement, std::move(OnFinish), false);
}

void AdsManager::ShowInterstitialInOrder(const std::string& placement, Action OnFinish, bool capped) {
    const auto sdk = AdsSDK::ins();
    if (!sdk || sdk->isMkt)
        return;
    if (sdk->canShowAds && (!capped || _timeWatchAdsLastest >= sdk->timeAdsCappingInter)) {
        FirebaseManager::ads_inter_click();
        const int count = static_cast<int>(sdk->adsPriority.size());
        for (int p = 0; p < count; ++p) {
            if (!ShowAdsPriority(p, placement, OnFinish))
                continue;
            if (auto timer = AdsTimeManager::I()) {
                if (capped)
                    timer->time = std::max(0.f, timer->time - 30.f);
                else
                    timer->time = std::max(0.f, timer->time);
            }
            if (capped)
                _timeWatchAdsLastest = 0.f;
            showingVideoAds = true;
            if (sdk->isUseMediationTurn)
                ChangePriority(p);
            return;
        }
    }
    if (OnFinish)
        OnFinish();
}

bool AdsManager::ShowAdsPriority(int priority, const std::string& placement, Action OnFinish) {
    const auto sdk = AdsSDK::ins();
    if (!sdk)
        return false;
    auto it = std::find_if(sdk->adsPriority.begin(), sdk->adsPriority.end(),
                           [&](const AdsMediationPriority& e) { return e.priority == priority; });
    if (it == sdk->adsPriority.end())
        return false;
    switch (it->adsMediation) {
    case AdsMediation::MAX:
        return MaxManager::ins() && MaxManager::ins()->ShowInterstitial(placement, std::move(OnFinish));
    case AdsMediation::ADMOB:
        return AdmobManager::ins() && AdmobManager::ins()->ShowInterstitial(placement, std::move(OnFinish));
    default:
        return false;
    }
}

void AdsManager::ChangePriority(int priority) {
    const auto sdk = AdsSDK::ins();
    if (!sdk)
        return;
    auto& list = sdk->adsPriority;
    const int length = static_cast<int>(list.size());
    auto shown =
        std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.priority == priority; });
    if (shown == list.end()) {
        Log::Info("Ads SDK: Change error");
        return;
    }
    for (auto& e : list) {
        if (e.priority > priority && e.priority < length)
            --e.priority;
    }
    shown->priority = length - 1;
}

void AdsManager::ShowInterWithSplash() {
    const auto& profile = AppContext::Current().Profile();
    if (profile.isIOS) {
        AdsPopup::Open();
        return;
    }
    if (!profile.isAndroid)
        return;
    const auto sdk = AdsSDK::ins();
    if (!sdk || _timeWatchAdsLastest < sdk->timeAdsCappingInter || !IsAnyInterstitialReady())
        return;
    if (auto splash = SplashAds::ins()) {
        splash->ShowAds([] {
            if (auto ads = AdsManager::ins())
                ads->ShowInterstitial("", nullptr);
        });
    }
}

void AdsManager::ShowBanner() {
    const auto sdk = AdsSDK::ins();
    if (!sdk || sdk->isMkt)
        return;
    if (sdk->bannerMediationNetwork == "ADMOB") {
        if (auto admob = AdmobManager::ins())
            admob->ShowBanner();
    } else if (sdk->bannerMediationNetwork == "MAX") {
        if (auto max = MaxManager::ins())
            max->ShowBanner();
    }
    if (sdk->objBannerLayout)
        sdk->objBannerLayout->SetActive(true);
    if (sdk->objMrecLayout)
        sdk->objMrecLayout->SetActive(false);
    Log::Info("Show Banner");
}

void AdsManager::ShowMrec(bool) {
    const auto sdk = AdsSDK::ins();
    if (sdk && !sdk->isMkt)
        ShowBanner();
}

void AdsManager::HideMrec(bool isShowBanner) {
    if (isShowBanner)
        ShowBanner();
    if (auto max = MaxManager::ins())
        max->HideMrec();
    if (auto sdk = AdsSDK::ins(); sdk && sdk->objMrecLayout)
        sdk->objMrecLayout->SetActive(false);
}

void AdsManager::ShowAOA() {
    const auto sdk = AdsSDK::ins();
    if (!sdk || sdk->isMkt)
        return;
    FirebaseManager::LogEvent("af_AOA_attempt");
    Log::Info("shơ aoaoa");
    auto& prefs = AppContext::Current().Prefs();
    if (!prefs.HasKey("First-AOA")) {
        prefs.SetInt("First-AOA", 1);
        return;
    }
    if (auto admob = AdmobManager::ins(); admob && admob->ShowAdIfAvailable())
        return;
    if (auto max = MaxManager::ins())
        max->ShowAOA();
}

void AdsManager::OnApplicationPause(bool paused) {
    if (paused) {
        switchAppsTime = GameHelper::CurrentTimeInSecond();
        return;
    }
    if (auto splash = SplashAds::ins(); splash && splash->objLoading)
        splash->objLoading->SetActive(false);
    if (GameHelper::CurrentTimeInSecond() - switchAppsTime < 2)
        return;
    if (showingVideoAds)
        showingVideoAds = false;
    else
        ShowAOA();
}

void AdsManager::SetupAds() {
    if (auto admob = AdmobManager::ins())
        admob->Setup();
    if (auto max = MaxManager::ins())
        max->Setup();
    auto& prefs = AppContext::Current().Prefs();
    const int times = prefs.GetInt("times-open", 0) + 1;
    prefs.SetInt("times-open", times);
    FirebaseManager::event_OpenGame(times);
}

void AdsManager::ShowRewardedAd(const std::string&, Action OnFinish, Action) {
    const auto sdk = AdsSDK::ins();
    if (sdk && sdk->isMkt) {
        if (OnFinish)
            OnFinish();
        return;
    }
    if (auto admob = AdmobManager::ins())
        admob->ShowRewardedAd(std::move(OnFinish));
}

} // namespace tintora
