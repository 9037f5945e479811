#pragma once
// RatePopup ("RatePopup"): asks for a rating, at most once per install (opening it sets
// GameData's IsRatePopupShowed). Five stars: tapping the star at position s lights every
// star up to s and dims the others (the number is neither stored nor sent). Rate opens the
// app's page (StorePageUrl) and leaves the popup open; a failure to open it is logged and
// told in a toast with the address, for the user to open it by hand. Not now
// closes it and lets the timed interstitial run again (AdsSDK::isRateisShowing). The back
// key is "not now", except while a menu switch runs. A fading popup on the popup layer.
// Main thread only.

#include "engine/gfx/Sprite.h"
#include "framework/BaseFadeMenu.h"

#include <QPointer>
#include <array>
#include <string>

class QAbstractButton;

namespace tintora {

class FillImage;

class RatePopup : public BaseFadeMenu {
public:
    static constexpr const char* Identifier = "RatePopup";
    static constexpr const char* PackageIdentifier = "com.tintora.coloringbook";
    static constexpr int StarCount = 5;
    static void RegisterTemplate();
    // The remote setting that names the app's page.
    static constexpr const char* StorePageSetting = "STORE_PAGE_URL";
    // The app's page: the setting when it holds an http or https address, else the store's
    // web page for the package ("https://play.google.com/store/apps/details?id=" + it).
    static std::string StorePageUrl();

    QPointer<QAbstractButton> buttonRate;
    QPointer<QAbstractButton> buttonNotNow;
    std::array<QPointer<FillImage>, StarCount> stars;
    Ref<Sprite> spriteOn;
    Ref<Sprite> spriteOff;

    void Init(const UIParams& initParams) override;
    void Hide() override;
    void HandleAndroidBack() override;
    // The star at `position` (0-based) was tapped.
    void OnStarClick(int position);
    void OnButtonRateClick();

    void Awake() override;
    // However the popup was closed (also at once, by identifier), the timed ad runs again.
    void OnDisable() override;

private:
    void ShowStar(FillImage& star, bool on);
};

} // namespace tintora
