#pragma once
// AdmobManager: the adapter of the AdMob network. It starts the network, keeps one
// interstitial, one app-open ad and one rewarded ad loaded (reloading after each use or
// failure: interstitials after 2, 4, 8, 16, 16... seconds, app-open ads after 8 seconds,
// rewarded ads only after a show), creates the bottom banner on first use, and turns the
// network's callbacks into the ad system's state and analytics events. Ad unit ids come
// from AdsServices' settings. Screens never call it directly; AdsManager does.
// The only AdmobManager; a second one destroys its object. Main thread only.

#include "base/UniqueSceneSingleton.h"
#include "engine/platform/IAdNetwork.h"
#include "services/ads/AdUnitRouter.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tintora {

class AdmobManager : public UniqueSceneSingleton<AdmobManager> {
public:
    using Action = std::function<void()>;

    // An ad the network has loaded for one of our units.
    struct LoadedAd {
        std::string response;
    };

    static constexpr std::int32_t orientation = 2;
    std::string _adUnitId_inter;
    std::string _adUnitId_banner;
    std::string _adUnitId_reward;
    std::string _adUnitId_aoa;
    std::string _adUnitId_native_overlay;
    bool _bannerView = false;
    std::optional<LoadedAd> interstitialAd;
    Action _onInter_Finish;
    std::int32_t interstitialRetryAttempt = 0;
    std::int32_t bannerRetryAttempt = 0;
    std::optional<LoadedAd> _appOpenAd;
    std::optional<LoadedAd> rewardedAd;

    void Setup();
    bool ShowInterstitial(const std::string& placement, Action OnFinish);
    bool IsInterReady() const;
    void ShowBanner();
    void HideBanner();
    bool ShowAdIfAvailable();
    bool IsAdAvailable() const;
    bool ShowRewardedAd(Action c);

protected:
    void OnSingletonAwake() override;
    void OnSingletonDestroy() override;

private:
    void LoadInterstitial();
    void LoadAppOpenAd();
    void LoadRewardedAd();
    // Each format's handling of the network's answers about our unit of it.
    AdFormatCallbacks InterstitialCallbacks();
    AdFormatCallbacks AppOpenCallbacks();
    AdFormatCallbacks RewardedCallbacks();
    AdFormatCallbacks BannerCallbacks();
    // A full-screen format's loaded ad, `held`, is dropped before its unit loads again and
    // can be shown only while the network still has it ready.
    void Reload(std::optional<LoadedAd>& held, AdFormat format, const std::string& unitId);
    bool CanShow(const std::optional<LoadedAd>& held, AdFormat format, const std::string& unitId) const;

    std::shared_ptr<IAdNetwork> network;
    AdUnitRouter router;
    Action onReward;
};

} // namespace tintora
