#pragma once
// MaxManager: the adapter of the AppLovin MAX network. It starts the network and keeps an
// interstitial, a rewarded ad, a medium rectangle and an app-open ad loaded; interstitial
// and rewarded loads need network access and are retried after 2, 4, 8, 16, 16... seconds.
// Callbacks become the ad system's state and analytics events. Ad unit ids and the SDK key
// come from AdsServices' settings. The only MaxManager; a second one destroys its object.
// Main thread only.

#include "base/UniqueSceneSingleton.h"
#include "engine/platform/IAdNetwork.h"
#include "services/ads/AdUnitRouter.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace tintora {

class MaxManager : public UniqueSceneSingleton<MaxManager> {
public:
    using Action = std::function<void()>;

    std::string SdkKey;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string BannerAdUnitId;
    std::string MrecAdUnitId;
    std::string AOAAdUnitId;
    Action OnRewardAds_Complete;
    Action OnRewardAds_Fail;
    Action OnInter_Finish;
    bool recieveReward = false;
    std::int32_t interstitialRetryAttempt = 0;
    std::int32_t rewardedRetryAttempt = 0;
    std::string _rewardPlacement;

    void Setup();
    bool IsLoadedInterstitial() const;
    bool ShowInterstitial(const std::string& placement, Action OnFinish);
    void ShowBanner();
    void HideBanner();
    void HideMrec();
    bool ShowAOA();
    bool ShowRewardedAd(const std::string& placement, Action OnFinish, Action OnFail);

protected:
    void OnSingletonAwake() override;
    void OnSingletonDestroy() override;

private:
    void LoadInterstitial();
    void LoadRewardedAd();
    void LoadAppOpenAd();
    void LoadMrec();
    // Each format's handling of the network's answers about our unit of it.
    AdFormatCallbacks InterstitialCallbacks();
    AdFormatCallbacks RewardedCallbacks();
    AdFormatCallbacks AppOpenCallbacks();

    std::shared_ptr<IAdNetwork> network;
    AdUnitRouter router;
    bool bannerCreated = false;
    std::int32_t aoaRetryAttempt = 0;
};

} // namespace tintora
