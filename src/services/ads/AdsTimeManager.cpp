/*
 * Counts painting time towards a timed interstitial and announces its countdown. Update adds the
 * frame time, raises the countdown events and calls ReachEnd at the limit, which either opens the
 * popup or steps the time back for another try. It then tells the frame loop whether to keep
 * running or when to wake.
 */
#include "services/ads/AdsTimeManager.h"

#include "engine/core/AppContext.h"
#include "engine/core/AppLifecycle.h"
#include "engine/core/FrameDemand.h"
#include "engine/core/TimeState.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsPopup.h"
#include "services/ads/AdsSDK.h"

#include <algorithm>

namespace tintora {

namespace {
struct CountdownEvents {
    Event<> onShow;
    Event<> onClose;
    Event<float, float> tick;
};
// The events live in the context, not in a manager, so listeners can subscribe before one exists.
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
    // Removes one entry, so an object registered twice still holds the timer after one call; an
    // unknown object changes nothing.
    auto it = std::find(ignoreMenuList.begin(), ignoreMenuList.end(), menu);
    if (it != ignoreMenuList.end())
        ignoreMenuList.erase(it);
}

bool AdsTimeManager::IsPainting() const {
    if (auto sdk = AdsSDK::ins(); sdk && (sdk->isRateisShowing || sdk->isMkt))
        return false;
    if (!ignoreMenuList.empty())
        return false;
    // The frame loop goes on while the app is in the background or under a full-screen ad;
    // nobody paints then.
    if (AppContext::Current().Lifecycle().IsShuttingDown() || AppContext::Current().Lifecycle().IsPaused())
        return false;
    return !AdsManager::IsFullScreenAdShowing();
}

void AdsTimeManager::Update() {
    if (!IsPainting())
        return;
    // Worked out anew each frame because AdsRemoteSettings can change both limits during the run.
    timeDistance = maxTime - timeToShowCountdown;
    time = std::min(time + Time::DeltaTime(), maxTime);
    if (time >= timeToShowCountdown) {
        if (!isShowCountdown) {
            isShowCountdown = true;
            OnShowCountdown().Raise();
        }
        const float remaining = maxTime - time;
        // With a cycle of 60, a start of 50 and time at 55, remaining is 5 and progress 0.5. The
        // test avoids dividing by zero when the phase has no length.
        const float progress = timeDistance > 0.f ? remaining / timeDistance : 0.f;
        CountdownTick().Raise(progress, remaining);
    } else if (isShowCountdown) {
        // Reached when the time is below the start again, for instance after remote settings moved
        // the start later.
        OnCloseCountdown().Raise();
        isShowCountdown = false;
    }
    if (time >= maxTime)
        ReachEnd();
    // The countdown moves every frame while shown; before it, the loop may sleep until it
    // is due.
    FrameDemand& demand = AppContext::Current().Demand();
    // ReachEnd has already run, so this sees the new values: after a reset to 0 with a start of
    // 50, the wake is set 50 seconds ahead.
    if (isShowCountdown)
        demand.KeepRunning("ad countdown");
    else if (time < timeToShowCountdown)
        demand.WakeAt(Time::UnscaledTime() + (timeToShowCountdown - time));
}

void AdsTimeManager::ReachEnd() {
    if (!AdsManager::IsAnyInterstitialReady()) {
        // From 60 the time drops to 50. If the countdown starts at 50 or earlier it simply goes
        // on, with no second OnShowCountdown.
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
