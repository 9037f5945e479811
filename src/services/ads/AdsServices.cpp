/*
 * Keeps one set of ad services per app context and fills gaps on first use. InstallDesktop
 * replaces the networks and the inhibitor in that set, while the accessors create in-memory ones
 * for whatever is still empty. Install before the scene is built, because MaxManager keeps the
 * network it gets when it awakes.
 */
#include "services/ads/AdsServices.h"

#include "engine/core/AppContext.h"
#include "engine/core/Log.h"
#include "engine/platform/DesktopScreenSaverInhibitor.h"
#include "engine/platform/InMemoryAdNetwork.h"
#include "engine/platform/InMemoryScreenSaverInhibitor.h"
#include "services/ads/TestAdPresenter.h"

namespace tintora {

AdsServices& AdsServices::Current() {
    return AppContext::Current().Slot<AdsServices>();
}

std::shared_ptr<IAdNetwork> AdsServices::AdmobShared() {
    // The fallback is stored, so later calls share the same network and the warning is logged
    // once.
    if (!admobNetwork) {
        Log::Warning("Ads: no AdMob network installed, using an in-memory one");
        admobNetwork = std::make_shared<InMemoryAdNetwork>("AdMob (in memory)");
    }
    return admobNetwork;
}

std::shared_ptr<IAdNetwork> AdsServices::MaxShared() {
    if (!maxNetwork) {
        Log::Warning("Ads: no MAX network installed, using an in-memory one");
        maxNetwork = std::make_shared<InMemoryAdNetwork>("AppLovin (in memory)");
    }
    return maxNetwork;
}

IAdNetwork& AdsServices::Admob() {
    return *AdmobShared();
}
IAdNetwork& AdsServices::Max() {
    return *MaxShared();
}

IScreenSaverInhibitor& AdsServices::ScreenSaver() {
    // Made on first use like the networks, but without a log line.
    if (!screenSaver)
        screenSaver = std::make_shared<InMemoryScreenSaverInhibitor>();
    return *screenSaver;
}

void AdsServices::InstallDesktop(bool noAds, const std::string& settingsOverridePath) {
    auto& s = Current();
    s.noAds = noAds;
    // The settings must be loaded first, since both networks are constructed from them.
    s.settings = AdNetworkSettings::Load(settingsOverridePath);
    // Both networks draw through this one presenter.
    auto presenter = std::make_shared<TestAdPresenter>();
    auto admob = std::make_shared<LocalAdNetwork>(s.settings.admobNetwork);
    auto max = std::make_shared<LocalAdNetwork>(s.settings.maxNetwork);
    admob->SetPresenter(presenter);
    max->SetPresenter(presenter);
    s.admobNetwork = admob;
    s.maxNetwork = max;
    s.screenSaver = std::make_shared<DesktopScreenSaverInhibitor>();
}

} // namespace tintora
