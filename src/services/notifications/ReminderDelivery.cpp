#include "services/notifications/ReminderDelivery.h"

#include "engine/core/AppContext.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/core/TimeState.h"
#include "engine/platform/DesktopNotifier.h"
#include "engine/platform/PersistentNotificationService.h"
#include "services/notifications/NotificationServices.h"
#include "services/notifications/NotificationSupport.h"

#include <iostream>

namespace tintora {

std::string ReminderSchedulePath(const std::string& dataFolder) {
    return FileUtil::Join(dataFolder, "Notifications/schedule.json");
}

int ReminderDelivery::DeliverDue() {
    const auto due = NotificationServices::Service().TakeDue(NotificationSupport::Now());
    for (const auto& n : due) {
        if (!DesktopNotifier::Show(n))
            std::cout << n.title << ": " << n.text << "\n";
        Log::Info("Reminder delivered: " + n.text);
    }
    return static_cast<int>(due.size());
}

void ReminderDelivery::Update() {
    const double now = Time::UnscaledTime();
    if (now < nextCheck)
        return;
    nextCheck = now + 30.0;
    DeliverDue();
}

int RunDeliverReminders(const std::string& dataFolder) {
    AppContext context({.dataFolder = dataFolder, .logToStderr = false});
    NotificationServices::Install(std::make_shared<PersistentNotificationService>(ReminderSchedulePath(dataFolder)));
    const int count = ReminderDelivery::DeliverDue();
    std::cout << count << (count == 1 ? " reminder" : " reminders") << " delivered\n";
    return 0;
}

} // namespace tintora
