#pragma once
// AdsSDK: the ad settings of the run (capping times, banner network, the interstitial
// priority list, switches) and the start of the ad system. When it starts it counts install,
// open and play days in the preference store ("timeInstall", "timeLastOpen", "dayLastOpen",
// "daysPlayed", "FirstGame"), has AdsManager start both networks and reports the opening.
// `isMkt` (set with the scene from AdsServices::noAds) turns every banner, interstitial and
// app-open ad off. Remote settings overwrite the capping times, the rotation switch and the
// priority list. The only AdsSDK; a second one destroys its object. Main thread only.

#include "base/UniqueSceneSingleton.h"
#include "services/ads/AdsMediationPriority.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tintora {

class AdsSDK : public UniqueSceneSingleton<AdsSDK> {
public:
    bool isRateisShowing = false;
    Ref<GameObject> objBannerLayout;
    Ref<GameObject> objMrecLayout;
    float timeAdsCappingReward = 25.f;
    float timeAdsCappingInter = 25.f;
    std::int32_t levelStartShowAds = 0;
    std::string aoaMediationNetwork = "ADMOB";
    std::string bannerMediationNetwork = "ADMOB";
    std::vector<AdsMediationPriority> adsPriority;
    bool isUseMediationTurn = false;
    bool isMkt = false;
    bool canShowAds = true;
    std::int32_t timeInstall = 0;
    std::int32_t timeLastOpen = 0;
    std::int32_t daysPlayed = 0;
    std::int32_t dayLastOpen = 0;
    bool _isAdsSetupDone = false;

    void Start() override;

protected:
    void OnSingletonAwake() override;
};

} // namespace tintora
