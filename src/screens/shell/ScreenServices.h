#pragma once
// ScreenServices: the platform services the screens call — the share sheet, sending the
// app to the back, and the timer that shows reminders while the app is closed — for the
// current app context. The app installs the desktop ones; tests
// install in-memory ones. Until something is installed, the first use makes in-memory ones
// (and logs it), so a screen never runs without a service behind it. Main thread only.

#include "engine/platform/IBackgroundTimer.h"
#include "engine/platform/ISendToBack.h"
#include "engine/platform/IShareSheet.h"

#include <memory>

namespace tintora {

struct ScreenServices {
    std::shared_ptr<IShareSheet> shareSheet;
    std::shared_ptr<ISendToBack> sendToBack;
    std::shared_ptr<IBackgroundTimer> remindersTimer;

    static ScreenServices& Current();
    static IShareSheet& ShareSheet();
    static ISendToBack& SendToBack();
    static IBackgroundTimer& RemindersTimer();
};

} // namespace tintora
