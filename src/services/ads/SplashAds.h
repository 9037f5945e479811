#pragma once
// SplashAds: the loading overlay shown for 1.5 seconds before a transition interstitial.
// ShowAds(c) shows `objLoading` and runs `c` 1.5 seconds later; the overlay hides itself
// once it has been up 4 seconds, or when the app returns from the interstitial, and
// AdsManager hides it as soon as the interstitial has been asked for. Taps go through it to the screen below,
// so none made while it is up is lost. Nothing shows while the app shuts down. The only SplashAds; a second
// one destroys its object. Main thread only.

#include "base/UniqueSceneSingleton.h"

#include <functional>

namespace tintora {

class SplashAds : public UniqueSceneSingleton<SplashAds> {
public:
    Ref<GameObject> objLoading;
    // Seconds since the overlay was last shown.
    float time = 0.f;

    void ShowAds(std::function<void()> c);
    void HideOverlay();
    void Update() override;

protected:
    void OnSingletonAwake() override;
};

} // namespace tintora
