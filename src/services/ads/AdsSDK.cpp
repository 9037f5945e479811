/*
 * Takes the switches and the interstitial order from AdsServices when the singleton awakes, then
 * updates the play counters and starts the ads in Start. AdsServices must therefore be filled in
 * before this object is created.
 */
#include "services/ads/AdsSDK.h"

#include "base/GameHelper.h"
#include "engine/core/Preferences.h"
#include "services/ads/AdPlaceholder.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsServices.h"
#include "services/analytics/FirebaseManager.h"

namespace tintora {

void AdsSDK::OnSingletonAwake() {
    const auto& services = AdsServices::Current();
    isMkt = services.noAds;
    canShowAds = true;
    adsPriority = services.initialPriority;
    // The reserved spaces; their widgets are made when first shown.
    auto self = GetGameObjectRef();
    objBannerLayout = AdPlaceholder::Create(AdFormat::Banner, self)->GetGameObjectRef();
    objMrecLayout = AdPlaceholder::Create(AdFormat::MediumRectangle, self)->GetGameObjectRef();
}

void AdsSDK::Start() {
    _isAdsSetupDone = false;
    auto& prefs = AppContext::Current().Prefs();
    const std::int32_t now = GameHelper::CurrentTimeInSecond();
    const std::int32_t today = GameHelper::GetDayNow();
    // On a first run the defaults make this moment the install time and today the last open day,
    // so daysPlayed stays 0.
    timeInstall = prefs.GetInt("timeInstall", now);
    timeLastOpen = prefs.GetInt("timeLastOpen", now);
    dayLastOpen = prefs.GetInt("dayLastOpen", today);
    daysPlayed = prefs.GetInt("daysPlayed", 0);
    // Adds one per new day of opening, however long the gap: last day 100 and today 103 add 1. The
    // test must come before dayLastOpen is overwritten.
    if (today - dayLastOpen > 0)
        ++daysPlayed;
    timeLastOpen = now;
    dayLastOpen = today;
    prefs.SetInt("timeInstall", timeInstall);
    prefs.SetInt("timeLastOpen", timeLastOpen);
    prefs.SetInt("dayLastOpen", dayLastOpen);
    prefs.SetInt("daysPlayed", daysPlayed);

    if (auto ads = AdsManager::ins())
        ads->SetupAds();
    prefs.SetInt("FirstGame", 1);
    // Means that SetupAds has returned, not that an ad is loaded; it is set without an AdsManager
    // too.
    _isAdsSetupDone = true;
    FirebaseManager::LogEvent("open_app");
}

} // namespace tintora
