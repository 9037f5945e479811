/*
 * Shows a loading overlay and runs the caller's action after a delay. ShowAds restarts the clock
 * that Update advances, and Update takes the overlay down unless HideOverlay did so first.
 */
#include "services/ads/SplashAds.h"

#include "engine/core/AppContext.h"
#include "engine/core/DelayedCall.h"
#include "engine/core/FrameDemand.h"
#include "engine/core/TimeState.h"
#include "framework/UIManager.h"
#include "services/ads/LoadingOverlay.h"

namespace tintora {

void SplashAds::OnSingletonAwake() {
    if (!objLoading)
        objLoading = LoadingOverlay::Create(GetGameObjectRef());
}

void SplashAds::ShowAds(std::function<void()> c) {
    // During shutdown `c` is dropped, not run later.
    if (UIManager::IsShuttingDown())
        return;
    time = 0.f;
    if (objLoading)
        objLoading->SetActive(true);
    StartCoroutine(DelayedCall(1.5, std::move(c)));
}

void SplashAds::HideOverlay() {
    if (objLoading)
        objLoading->SetActive(false);
}

void SplashAds::Update() {
    if (time >= 4.f && objLoading && objLoading->ActiveSelf())
        objLoading->SetActive(false);
    time += Time::DeltaTime();
    // Asks for a frame when the limit falls due: at time 1.5 the wake is set 2.5 seconds ahead.
    if (time < 4.f && objLoading && objLoading->ActiveSelf())
        AppContext::Current().Demand().WakeAt(Time::UnscaledTime() + (4.f - time));
}

} // namespace tintora
