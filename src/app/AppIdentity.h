#pragma once
// AppIdentity: how the app names itself to the desktop's services.

#include "engine/platform/DesktopNotifier.h"

namespace tintora {

struct AppIdentity {
    static constexpr const char* Name = "Tintora";

    // The notifier's settings for the reminders. No icon or desktop entry is installed yet:
    // when the install step ships them, it names them here (the icon's theme name, and the
    // desktop entry that lets a click start the app when it is not running).
    static DesktopNotifierSettings Notifier() { return {.applicationName = Name, .icon = {}, .desktopEntry = {}}; }
};

} // namespace tintora
