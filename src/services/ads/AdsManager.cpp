/*
 * Decides whether, when and on which network an ad is shown, and hands the showing to the AdMob
 * and MAX adapters. Interstitial requests pass the on/off test and the cap clock, then walk
 * AdsSDK's list by priority until an adapter accepts; that adapter then holds the finish callback,
 * otherwise it runs here. Update advances the clock, and both this class and the AdMob adapter
 * reset it. showingVideoAds links showing to the pause handler, which uses it to tell a return
 * from an ad from a real return to the app.
 */
#include "services/ads/AdsManager.h"

#include "base/GameHelper.h"
#include "engine/core/AppLifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/PlatformProfile.h"
#include "engine/core/Preferences.h"
#include "engine/core/TimeState.h"
#include "framework/UIManager.h"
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
    // An app that starts in the background must not hold the screen on; OnApplicationPause takes
    // over once it comes to the front.
    if (!AppContext::Current().Lifecycle().IsPaused())
        KeepScreenAwake(true);
}

void AdsManager::OnSingletonDestroy() {
    KeepScreenAwake(false);
}

void AdsManager::KeepScreenAwake(bool awake) {
    auto& screen = AdsServices::Current().ScreenSaver();
    if (awake)
        screen.Inhibit("Tintora", "Colouring in progress");
    else
        screen.Release();
}

bool AdsManager::Off() {
    const auto sdk = AdsSDK::ins();
    // A missing AdsSDK counts as off, so code that has passed this test uses the AdsSDK instance
    // without a null check.
    return !sdk || sdk->isMkt || UIManager::IsShuttingDown();
}

void AdsManager::Update() {
    const auto sdk = AdsSDK::ins();
    const float cap = sdk ? sdk->timeAdsCappingInter : 0.f;
    // Clamping lands exactly on the cap, so the >= tests elsewhere pass once it is reached. With a
    // cap of 30, 29.99 plus a 0.02 frame gives 30. Without AdsSDK the clock stays at 0.
    _timeWatchAdsLastest = std::min(_timeWatchAdsLastest + Time::DeltaTime(), cap);
}

bool AdsManager::IsAnyInterstitialReady() {
    return IsReady(AdsMediation::MAX) || IsReady(AdsMediation::ADMOB);
}

bool AdsManager::IsReady(AdsMediation network) {
    switch (network) {
    case AdsMediation::MAX:
        return MaxManager::ins() && MaxManager::ins()->IsLoadedInterstitial();
    case AdsMediation::ADMOB:
        return AdmobManager::ins() && AdmobManager::ins()->IsInterReady();
    default:
        return false;
    }
}

bool AdsManager::IsFullScreenAdShowing() {
    const auto& services = AdsServices::Current();
    // Either network pointer may be null, which counts as showing nothing.
    return (services.admobNetwork && services.admobNetwork->IsShowingFullScreen()) ||
           (services.maxNetwork && services.maxNetwork->IsShowingFullScreen());
}

bool AdsManager::CanShowCappedInterstitial() const {
    const auto sdk = AdsSDK::ins();
    // Off comes first because it also rules out a null sdk, which the next two tests dereference.
    if (Off() || !sdk->canShowAds || _timeWatchAdsLastest < sdk->timeAdsCappingInter)
        return false;
    // Order does not matter here: one ready network is enough, since the walk in
    // ShowInterstitialInOrder passes over those that refuse.
    return std::any_of(sdk->adsPriority.begin(), sdk->adsPriority.end(),
                       [](const AdsMediationPriority& e) { return IsReady(e.adsMediation); });
}

void AdsManager::SetShowingVideoAds(bool value) {
    if (auto ads = ins())
        ads->showingVideoAds = value;
}

bool AdsManager::InDevelopmentTools() {
    return AppContext::Current().Profile().isEditor;
}

void AdsManager::ShowInterstitial(const std::string& placement, const Action& OnFinish) {
    ShowInterstitialInOrder(placement, OnFinish, true);
}

void AdsManager::ShowInterstitial_fakereward(const std::string& placement, const Action& OnFinish) {
    ShowInterstitialInOrder(placement, OnFinish, false);
}

void AdsManager::ShowInterstitialInOrder(const std::string& placement, const Action& OnFinish, bool capped) {
    if (Off())
        return;
    const auto sdk = AdsSDK::ins();
    if (sdk->canShowAds && (!capped || _timeWatchAdsLastest >= sdk->timeAdsCappingInter)) {
        FirebaseManager::ads_inter_click();
        const int count = static_cast<int>(sdk->adsPriority.size());
        // p is a priority value, not a list index. A network that is missing, not ready or refuses
        // returns false, and the next priority is tried.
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
    // Reached when ads are not allowed, the cap has not passed or every network refused. After a
    // successful show the function has already returned, so the callback is not run twice.
    if (OnFinish)
        OnFinish();
}

bool AdsManager::ShowAdsPriority(int priority, const std::string& placement, Action OnFinish) {
    const auto sdk = AdsSDK::ins();
    if (!sdk)
        return false;
    // The list need not be sorted; if two entries share a priority, the first one is used.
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
    // Moves the shown network to the back and closes the gap. With A0, B1 and C2, showing A gives
    // B0, C1 and A2. Priorities stay a run from 0 to length - 1, which the walk relies on; a value
    // at or above length is left alone.
    for (auto& e : list) {
        if (e.priority > priority && e.priority < length)
            --e.priority;
    }
    // `shown` is still valid, because the loop changed fields but did not add or move entries.
    shown->priority = length - 1;
}

void AdsManager::ShowInterWithSplash() {
    const auto& profile = AppContext::Current().Profile();
    if (profile.isIOS) {
        AdsPopup::Open();
        return;
    }
    // The overlay promises an ad: it shows only when the capped interstitial could show now.
    if (!profile.isAndroid || !CanShowCappedInterstitial())
        return;
    if (auto splash = SplashAds::ins()) {
        // This runs later, so both singletons are fetched again instead of captured.
        // ShowInterstitial repeats all its tests, since the cap or readiness may have changed
        // meanwhile.
        splash->ShowAds([] {
            if (auto ads = AdsManager::ins())
                ads->ShowInterstitial("", nullptr);
            // Its work is done: the ad covers the screen now, or the ready ad has gone meanwhile
            // (used, or the app quit) and nothing is worth waiting for.
            if (auto overlay = SplashAds::ins())
                overlay->HideOverlay();
        });
    }
}

void AdsManager::ShowBanner() {
    if (Off())
        return;
    const auto sdk = AdsSDK::ins();
    // Any other name starts no banner, while the layouts below are still switched.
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
    if (!Off())
        ShowBanner();
}

void AdsManager::HideMrec(bool isShowBanner) {
    if (UIManager::IsShuttingDown())
        return;
    // ShowBanner has its own off test, so with ads off no banner appears but the medium rectangle
    // is still hidden.
    if (isShowBanner)
        ShowBanner();
    if (auto max = MaxManager::ins())
        max->HideMrec();
    if (auto sdk = AdsSDK::ins(); sdk && sdk->objMrecLayout)
        sdk->objMrecLayout->SetActive(false);
}

void AdsManager::ShowAOA() {
    if (Off())
        return;
    FirebaseManager::LogEvent("af_AOA_attempt");
    Log::Info("shơ aoaoa");
    auto& prefs = AppContext::Current().Prefs();
    // The first call ever only stores the key, so a new user sees no app-open ad; from the second
    // call on, AdMob is tried first and MAX if it has none.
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
    // The screen stays awake only while the app is in front.
    KeepScreenAwake(!paused);
    if (paused) {
        switchAppsTime = GameHelper::CurrentTimeInSecond();
        return;
    }
    if (auto splash = SplashAds::ins(); splash && splash->objLoading)
        splash->objLoading->SetActive(false);
    // Short trips are ignored: leaving at second 100 and returning at 101 does nothing, returning
    // at 102 goes on. The ignored return leaves showingVideoAds untouched.
    if (GameHelper::CurrentTimeInSecond() - switchAppsTime < 2)
        return;
    // The flag excuses one return only; clearing it lets the next one try an app-open ad.
    if (showingVideoAds)
        showingVideoAds = false;
    else
        ShowAOA();
}

void AdsManager::SetupAds() {
    // Without ads the networks are never started, so nothing is loaded or requested.
    const auto sdk = AdsSDK::ins();
    const bool adsOn = sdk && !sdk->isMkt;
    if (auto admob = AdmobManager::ins(); admob && adsOn)
        admob->Setup();
    if (auto max = MaxManager::ins(); max && adsOn)
        max->Setup();
    auto& prefs = AppContext::Current().Prefs();
    // Launches are counted even with ads off. A missing key reads as 0, so the first launch
    // reports 1.
    const int times = prefs.GetInt("times-open", 0) + 1;
    prefs.SetInt("times-open", times);
    FirebaseManager::event_OpenGame(times);
}

void AdsManager::ShowRewardedAd(const std::string&, Action OnFinish, const Action&) {
    if (UIManager::IsShuttingDown())
        return;
    const auto sdk = AdsSDK::ins();
    // With ads off the reward is granted at once, without an ad.
    if (sdk && sdk->isMkt) {
        if (OnFinish)
            OnFinish();
        return;
    }
    // The callback passes to the AdMob adapter, which runs it when the reward is earned, not when
    // the ad closes.
    if (auto admob = AdmobManager::ins())
        admob->ShowRewardedAd(std::move(OnFinish));
}

} // namespace tintora
