#pragma once
// AdsManager: the one entry point screens use for ads. It caps interstitials (at least
// AdsSDK::timeAdsCappingInter seconds of running time between two), asks the networks in
// priority order and optionally rotates that order after each shown interstitial; shows the
// banner on the configured network; tries an app-open ad when the user comes back to the
// app; and offers the loading-overlay variant ShowInterWithSplash, whose overlay shows only
// when the capped interstitial could follow it. It keeps the screen awake while the app is
// in front. The only AdsManager; a second one destroys its object.
// Every OnFinish runs at once when no ad is shown (except under isMkt, where
// ShowInterstitial runs none), or when the shown ad closes. Without ads (isMkt) the networks
// are not even started; while the app shuts down no entry point shows or requests anything.
// Main thread only.

#include "base/UniqueSceneSingleton.h"
#include "services/ads/AdsMediation.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tintora {

class AdsManager : public UniqueSceneSingleton<AdsManager> {
public:
    using Action = std::function<void()>;

    bool isIOS = false;
    // Time since the last interstitial, capped at timeAdsCappingInter.
    float _timeWatchAdsLastest = 0.f;
    // A full-screen ad of the app was shown: the next return to the app shows no app-open ad.
    bool showingVideoAds = false;
    // Wall-clock seconds when the app last went to the background.
    std::int32_t switchAppsTime = 0;

    void ShowInterstitial(const std::string& placement, const Action& OnFinish);
    void ShowInterstitial_fakereward(const std::string& placement, const Action& OnFinish);
    void ShowInterWithSplash();
    bool ShowAdsPriority(int priority, const std::string& placement, Action OnFinish);
    void ChangePriority(int priority);
    void ShowBanner();
    void ShowMrec(bool isHideBanner);
    void HideMrec(bool isShowBanner);
    void ShowAOA();
    void SetupAds();
    void ShowRewardedAd(const std::string& nameEvent, Action OnFinish, const Action& OnFail);

    // Either network has an interstitial ready.
    static bool IsAnyInterstitialReady();
    // A full-screen ad (interstitial, app-open, rewarded) is open on either network.
    static bool IsFullScreenAdShowing();
    // ShowInterstitial would show an ad now: ads on, allowed, past the cap, and a network of
    // the priority list ready.
    bool CanShowCappedInterstitial() const;
    // Sets showingVideoAds on the instance, if there is one (the adapters' callbacks).
    static void SetShowingVideoAds(bool value);
    // Running inside the development tools, where the adapters skip the real network.
    static bool InDevelopmentTools();

    void Update() override;
    void OnApplicationPause(bool paused) override;

protected:
    void OnSingletonAwake() override;
    void OnSingletonDestroy() override;

private:
    // The shared walk over the priority list; `capped` adds the capping test and its resets.
    void ShowInterstitialInOrder(const std::string& placement, const Action& OnFinish, bool capped);
    static bool IsReady(AdsMediation network);
    // Ads are off for this run, or the app is ending.
    static bool Off();
    static void KeepScreenAwake(bool awake);
};

} // namespace tintora
