#pragma once
// AdsPopup ("AdsPopup"): the timed popup of the paced interstitial. While it is open the
// ad timer stands still; "Continue" asks for an interstitial without the capping test and
// closes the popup (it closes all the same when no network can show one). Main thread only.

#include "framework/BaseMenu.h"

#include <QAbstractButton>
#include <QPointer>

namespace tintora {

class AdsPopup : public BaseMenu {
public:
    static constexpr const char* Identifier = "AdsPopup";
    // Registers the popup's template in the current context (once, at start-up).
    static void RegisterTemplate();
    // Opens the popup through the menu manager.
    static void Open();

    QPointer<QAbstractButton> buttonContinueWithAds;

    void Awake() override;
    void Init(const UIParams& initParams) override;
    void Hide() override;
    void OnContinueWithAds();

protected:
    void OnDisable() override;
};

} // namespace tintora
