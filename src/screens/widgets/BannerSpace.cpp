/*
 * Measures the banner's widget on each call and keeps nothing, giving 0 when the ads object, its
 * layout or the widget is missing or the layout is inactive.
 */
#include "screens/widgets/BannerSpace.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/BaseUI.h"
#include "services/ads/AdsSDK.h"

namespace tintora {

float BannerSpace::Height() {
    const auto sdk = AdsSDK::ins();
    if (!sdk || !sdk->objBannerLayout || !sdk->objBannerLayout->ActiveInHierarchy())
        return 0.f;
    const auto panel = sdk->objBannerLayout->GetComponent<BaseUI>();
    if (!panel || !panel->HasWidget())
        return 0.f;
    return RectTransform::Of(panel->Widget()).Size().y;
}

} // namespace tintora
