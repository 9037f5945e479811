#pragma once
// Shows a notification on the desktop through the freedesktop notification service on the
// session bus. Without a session bus (or service) it says so and returns false; the caller
// decides what to do instead.

#include "engine/platform/ILocalNotificationService.h"

namespace tintora {

class DesktopNotifier {
public:
    // True when the desktop accepted the notification.
    static bool Show(const LocalNotification& notification);
    static bool Available();
};

} // namespace tintora
