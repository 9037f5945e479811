#pragma once
// AdsTimeManager: paces one interstitial over painting time. Each frame, unless the rating
// popup is open, ads are off, a registered screen is open, the app is not in front (paused)
// or a full-screen ad is open, `time` grows (capped at
// `maxTime`); from `timeToShowCountdown` on the countdown phase runs (OnShowCountdown once,
// CountdownTick every frame with progress 1 -> 0 and the seconds left); at `maxTime` the
// timed popup "AdsPopup" opens when an interstitial is loaded, otherwise the end is tried
// again 10 seconds of painting later.
//
// The first AdsTimeManager created is the instance (later ones stay but are not). The
// three events are class-wide (one set per app context). Main thread only.

#include "base/ManualSceneSingleton.h"
#include "engine/core/Event.h"

#include <vector>

namespace tintora {

class AdsTimeManager : public ManualSceneSingleton<AdsTimeManager> {
public:
    static Event<>& OnShowCountdown();
    static Event<>& OnCloseCountdown();
    // (progress, remaining seconds)
    static Event<float, float>& CountdownTick();

    float maxTime = 60.f;
    float timeToShowCountdown = 50.f;
    float time = 0.f;
    // May hold the same object more than once: each registration is removed on its own.
    std::vector<Ref<GameObject>> ignoreMenuList;
    bool isShowCountdown = false;
    // maxTime - timeToShowCountdown, the length of the countdown phase.
    float timeDistance = 10.f;

    void AddIgnoreMenu(const Ref<GameObject>& menu);
    void RemoveIgnoreMenu(const Ref<GameObject>& menu);

    void Update() override;

private:
    // Someone may be painting this frame: the timer counts.
    bool IsPainting() const;
    void ReachEnd();
};

} // namespace tintora
