#pragma once
// TestAdPresenter: draws the local networks' ads in the app's window. A full-screen ad is a
// TestAdOverlay on the top layer; a banner or medium rectangle fills the matching space of
// AdsSDK (objBannerLayout, objMrecLayout) with a marked test ad. Main thread only.

#include "engine/platform/IAdPresenter.h"
#include "services/ads/TestAdOverlay.h"

namespace tintora {

class TestAdPresenter final : public IAdPresenter {
public:
    void PresentFullScreen(const AdPresentation& ad, std::function<void()> onClicked,
                           std::function<void()> onClosed) override;
    void DismissFullScreen() override;
    void ShowInline(const AdPresentation& ad) override;
    void HideInline(AdFormat format, const std::string& networkName) override;

    // The full-screen ad on screen now, if any.
    Ref<TestAdOverlay> Overlay() const { return overlay; }

private:
    Ref<TestAdOverlay> overlay;
};

} // namespace tintora
