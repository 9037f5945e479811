#pragma once
// AdsSystem: builds the scene object that holds the ad system and the analytics manager —
// AdsSDK, AdsManager, AdmobManager, MaxManager, SplashAds, AdsTimeManager and
// FirebaseManager, in the order they start — hands the remote settings' receiver for the ads
// (AdsRemoteSettings) to FirebaseManager, and registers the timed popup's template.
// Install the services first (AdsServices::InstallDesktop, AnalyticsServices::InstallDesktop,
// or in-memory ones in tests). Main thread only.

#include "engine/core/GameObject.h"

namespace tintora {

struct AdsSystem {
    // The new object "AdsSystem" (under `parent` when given).
    static Ref<GameObject> CreateObjects(const Ref<GameObject>& parent = {});
};

} // namespace tintora
