#include "services/ads/AdsTimeManager.h"

#include "engine/core/TimeState.h"
#include "services/ads/AdmobManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsPopup.h"
#include "services/ads/AdsSDK.h"
#include "services/ads/MaxManager.h"

#include <algorithm>

namespace tintora {

namespace {
struct CountdownEvents {
    Event<> onShow;
    Event<> onClose;
    Event<float, float> tick;
};
CountdownEvents& Events() {
    return AppContext::Current().Slot<CountdownEvents>();
}
} // namespace

Event<>& AdsTimeManager::OnShowCountdown() {
    return Events().onShow;
}
Event<>& AdsTimeManager::OnCloseCountdown() {
    return Events().onClose;
}
Event<float, float>& AdsTimeManager::CountdownTick() {
    return Events().tick;
}

void AdsTimeManager::AddIgnoreMenu(const Ref<GameObject>& menu) {
    ignoreMenuList.push_back(menu);
}

void AdsTimeManager::RemoveIgnoreMenu(const Ref<GameObject>& menu) {
    auto it = std::find(ignoreMenuList.begin(), ignoreMenuList.end(), menu);
    if (it != ignoreMenuList.end())
        ignoreMenuList.erase(it);
}

void AdsTimeManager::Update() {
    if (auto sdk = AdsSDK::ins(); sdk && (sdk->isRateisShowing || sdk->isMkt))
        return;
    if (!ignoreMenuList.empty())
        return;
    timeDistance = maxTime - timeToShowCountdown;
    time = std::min(time + Time::DeltaTime(), maxTime);
    if (time >= timeToShowCountdown) {
        if (!isShowCountdown) {
            isShowCountdown = true;
            OnShowCountdown().Raise();
        }
        const float remaining = maxTime - time;
        const float progress = timeDistance > 0.f ? remaining / timeDistance : 0.f;
        CountdownTick().Raise(progress, remaining);
    } else if (isShowCountdown) {
        OnCloseCountdown().Raise();
        isShowCountdown = false;
    }
    if (time >= maxTime)
        ReachEnd();
}

void AdsTimeManager::ReachEnd() {
    const bool loaded = (AdmobManager::ins() && AdmobManager::ins()->IsInterReady()) ||
                        (MaxManager::ins() && MaxManager::ins()->IsLoadedInterstitial());
    if (!loaded) {
        time -= 10.f;
        return;
    }
    time = 0.f;
    if (auto ads = AdsManager::ins())
        ads->_timeWatchAdsLastest -= 20.f;
    isShowCountdown = false;
    OnCloseCountdown().Raise();
    AdsPopup::Open();
}

} // namespace tintora
