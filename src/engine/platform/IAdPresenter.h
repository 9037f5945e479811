#pragma once
// IAdPresenter: puts a local network's ads on screen. A full-screen ad covers the window
// until the user closes it; a banner or medium rectangle fills the space its app reserved.
// A network without a presenter keeps its ads invisible (tests). Main thread only.

#include "engine/platform/IAdNetwork.h"

#include <functional>
#include <string>

namespace tintora {

struct AdPresentation {
    AdFormat format = AdFormat::Interstitial;
    std::string networkName;
    std::string adUnitId;
    // Seconds before the close button of a full-screen ad appears.
    double closeDelaySeconds = 0.0;
};

class IAdPresenter {
public:
    virtual ~IAdPresenter() = default;
    // `onClicked` when the ad itself is tapped, `onClosed` once when the user closes it.
    virtual void PresentFullScreen(const AdPresentation& ad, std::function<void()> onClicked,
                                   std::function<void()> onClosed) = 0;
    // Takes a full-screen ad off the screen without a user action (network torn down).
    virtual void DismissFullScreen() = 0;
    virtual void ShowInline(const AdPresentation& ad) = 0;
    virtual void HideInline(AdFormat format, const std::string& networkName) = 0;
};

} // namespace tintora
