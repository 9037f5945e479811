#pragma once
// AdsServices: what the ad system runs on in this app context — the two networks behind the
// AdMob and MAX adapters, the screen-saver inhibitor, the adapters' settings, and the
// switches the composition root sets before the scene is built (`noAds` from --no-ads).
//
// The app installs the desktop services with InstallDesktop; tests install in-memory ones
// with Install. When nothing was installed, the first use makes in-memory networks (and
// says so in the log), so the ad system never runs without a network behind it.
// Main thread only.

#include "engine/platform/IAdNetwork.h"
#include "engine/platform/IScreenSaverInhibitor.h"
#include "services/ads/AdNetworkSettings.h"
#include "services/ads/AdsMediationPriority.h"

#include <memory>
#include <vector>

namespace tintora {

struct AdsServices {
    std::shared_ptr<IAdNetwork> admobNetwork;
    std::shared_ptr<IAdNetwork> maxNetwork;
    std::shared_ptr<IScreenSaverInhibitor> screenSaver;
    AdNetworkSettings settings;
    // --no-ads: AdsSDK starts with isMkt set, so no ad is ever shown.
    bool noAds = false;
    // The interstitial order in force until remote settings replace it.
    std::vector<AdsMediationPriority> initialPriority{{AdsMediation::MAX, 0}, {AdsMediation::ADMOB, 1}};

    static AdsServices& Current();

    IAdNetwork& Admob();
    IAdNetwork& Max();
    std::shared_ptr<IAdNetwork> AdmobShared();
    std::shared_ptr<IAdNetwork> MaxShared();
    IScreenSaverInhibitor& ScreenSaver();

    // The desktop: local networks with the loaded settings, their ads drawn on the window's
    // top layer, the session's screen-saver inhibit.
    static void InstallDesktop(bool noAds, const std::string& settingsOverridePath = {});
};

} // namespace tintora
