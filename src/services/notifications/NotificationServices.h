#pragma once
// The local-notification service the reminders use, held in the app context. The app's
// composition root installs the persistent desktop service; without one an in-memory
// service is used (tests, or a run without a data folder).

#include "engine/platform/ILocalNotificationService.h"

#include <memory>

namespace tintora {

struct NotificationServices {
    static ILocalNotificationService& Service();
    static void Install(std::shared_ptr<ILocalNotificationService> service);
};

} // namespace tintora
