#pragma once
// StartLoadingMenu: the loading screen, the first screen of every run (Menu layer). Each
// Init takes its first parameter as the completion callback (a std::function<void()>; none
// otherwise), empties the progress bar `imgProgress` and fills it towards 1.1 over
// LoadingSeconds (the bar itself stops at full, so it shows full a little before the end).
// When the fill ends the callback runs, the app-open ad is asked for, and a second later
// (a Timer call on the GameManager object) the screen closes through its Hide.
//
// LoadingSeconds is 8 unless the app sets it (--loading-seconds); shared by the run.
// Main thread only.

#include "framework/BaseMenu.h"

#include <QPointer>
#include <functional>

namespace tintora {

class FillImage;

class StartLoadingMenu : public BaseMenu {
public:
    static constexpr float DefaultLoadingSeconds = 8.f;
    static constexpr float FillTarget = 1.1f;
    static float& LoadingSeconds();

    QPointer<FillImage> imgProgress;

    void Awake() override;
    void Init(const UIParams& initParams) override;

private:
    void OnFilled();

    std::function<void()> onComplete;
};

} // namespace tintora
