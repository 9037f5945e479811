#pragma once
// SampleMenu: a small demonstration screen built from the toolkit, for tests and for
// trying the look: "SampleMenu" is a full screen, "SamplePopup" a popup that closes on
// the back key. RegisterTemplates() registers both in the current context.

#include "framework/BaseMenu.h"

namespace tintora {

class SampleMenu : public BaseMenu {
public:
    static void RegisterTemplates();

    // The back-key presses this screen has received.
    int backCount = 0;

    void Awake() override;
    void HandleAndroidBack() override;

private:
    void BuildFullScreen();
    void BuildPopup();
};

} // namespace tintora
