#pragma once
// The reminders' fixed channel and look, and scheduling in local wall-clock time, over
// the context's local-notification service. The title comes with each reminder (it is
// translated); no icon is named, as the app ships none yet: the desktop notifier's settings
// are where the installed icon goes.

#include "services/notifications/ReminderContent.h"

#include <QDateTime>
#include <cstdint>
#include <string>

namespace tintora {

struct NotificationSupport {
    static constexpr const char* ChannelId = "Tintora";

    // Whole seconds from 1970-01-01 00:00:00 to the local current time.
    static std::int32_t CurrentTimeInSecond();
    // "Now" as a naive local date-time, truncated to the second.
    static QDateTime Now();
    static void RegisterChannel();
    // Schedules the reminder on the local date `day` days after today at hour:minute:00,
    // unless that moment is before now. Returns the id, or -1 when nothing was scheduled.
    static int CreateNotificationDayZ(const ReminderContent& reminder, int day, int hour, int minute);
    // Schedules the reminder for now + `seconds`; returns the service's id.
    static int CreateNotifycation(const ReminderContent& reminder, int seconds);
    static int CreateNotification(const ReminderContent& reminder, const QDateTime& fireTime);
    static void CancelScheduleNotification(int id);
    // Cancels every scheduled reminder and deletes the channel.
    static void CancelAllScheduledNotifications();
};

} // namespace tintora
