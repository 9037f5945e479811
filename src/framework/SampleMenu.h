#pragma once
// SampleMenu: a small demonstration screen built from the toolkit, for tests and for
// judging the look: "SampleMenu" is a full screen (title, a paged row of cards, progress,
// a text field, round buttons), "SamplePopup" a popup over a scrim that closes on the back
// key. RegisterTemplates() registers both in the current context. Icons come from
// "UI/Icons/" and are simply left out when missing.

#include "framework/BaseMenu.h"

#include <QPointer>

namespace tintora {

class PageView;

class SampleMenu : public BaseMenu {
public:
    static void RegisterTemplates();

    // The back-key presses this screen has received.
    int backCount = 0;
    QPointer<PageView> pages;

    void Awake() override;
    void HandleAndroidBack() override;

private:
    void BuildFullScreen();
    void BuildPopup();
};

} // namespace tintora
