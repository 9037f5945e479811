#pragma once
// The local-notification service the reminders use and the notifier that shows due ones,
// held in the app context. The app's composition root installs the persistent schedule and
// the desktop notifier; without them an in-memory schedule and an in-memory notifier are
// used (tests, or a run without a data folder), so nothing reaches the desktop.

#include "engine/platform/ILocalNotificationService.h"
#include "engine/platform/INotifier.h"

#include <memory>

namespace tintora {

struct NotificationServices {
    static ILocalNotificationService& Service();
    static void Install(std::shared_ptr<ILocalNotificationService> service);
    static INotifier& Notifier();
    static void InstallNotifier(std::shared_ptr<INotifier> notifier);
};

} // namespace tintora
