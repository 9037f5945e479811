/*
 * Assembles the ad system on a single scene object, so its managers live and end together. The
 * popup template is registered before any component exists that could open it.
 */
#include "services/ads/AdsSystem.h"

#include "services/ads/AdmobManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsPopup.h"
#include "services/ads/AdsRemoteSettings.h"
#include "services/ads/AdsSDK.h"
#include "services/ads/AdsTimeManager.h"
#include "services/ads/MaxManager.h"
#include "services/ads/SplashAds.h"
#include "services/analytics/FirebaseManager.h"

namespace tintora {

Ref<GameObject> AdsSystem::CreateObjects(const Ref<GameObject>& parent) {
    AdsPopup::RegisterTemplate();
    auto root = GameObject::Create("AdsSystem", parent);
    root->AddComponent<AdsSDK>();
    root->AddComponent<AdsManager>();
    root->AddComponent<AdmobManager>();
    root->AddComponent<MaxManager>();
    root->AddComponent<SplashAds>();
    root->AddComponent<AdsTimeManager>();
    // The receiver holds no state and looks up AdsSDK and the timer only when settings are
    // applied.
    root->AddComponent<FirebaseManager>()->AddRemoteSettingsReceiver(std::make_shared<AdsRemoteSettings>());
    return root;
}

} // namespace tintora
