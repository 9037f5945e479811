/*
 * Gives the ad networks a place to draw: full-screen ads become a TestAdOverlay held here, and
 * inline ads fill a space looked up through AdsSDK on each call. Without an AdsSDK or the matching
 * space, inline calls do nothing.
 */
#include "services/ads/TestAdPresenter.h"

#include "services/ads/AdPlaceholder.h"
#include "services/ads/AdsSDK.h"

namespace tintora {

namespace {
// Every format other than MediumRectangle maps to the banner space.
Ref<AdPlaceholder> SpaceFor(AdFormat format) {
    const auto sdk = AdsSDK::ins();
    if (!sdk)
        return {};
    const auto& space = format == AdFormat::MediumRectangle ? sdk->objMrecLayout : sdk->objBannerLayout;
    return space ? space->GetComponent<AdPlaceholder>() : Ref<AdPlaceholder>();
}
} // namespace

void TestAdPresenter::PresentFullScreen(const AdPresentation& ad, std::function<void()> onClicked,
                                        std::function<void()> onClosed) {
    // Removes the previous ad first, so this presenter holds one overlay at a time.
    DismissFullScreen();
    overlay = TestAdOverlay::Present(ad, std::move(onClicked), std::move(onClosed));
}

void TestAdPresenter::DismissFullScreen() {
    // Destroys the object directly instead of calling Close, so the countdown doesn't matter and
    // `onClosed` is not run.
    if (overlay)
        overlay->gameObject().Destroy();
    overlay.Reset();
}

void TestAdPresenter::ShowInline(const AdPresentation& ad) {
    if (auto space = SpaceFor(ad.format))
        space->SetFilledBy(ad.networkName);
}

void TestAdPresenter::HideInline(AdFormat format, const std::string& networkName) {
    // Empties the space only if this network filled it; a late hide from one network leaves
    // another's ad in place.
    if (auto space = SpaceFor(format); space && space->FilledBy() == networkName)
        space->SetFilledBy({});
}

} // namespace tintora
