#pragma once
// The reminders' fixed channel and look, and scheduling in local wall-clock time, over
// the context's local-notification service.

#include <QDateTime>
#include <cstdint>
#include <string>

namespace tintora {

struct NotificationSupport {
    static constexpr const char* ChannelId = "Skivvo";
    static constexpr const char* Title = "Skivvo - Come Back My Friend!";

    // Whole seconds from 1970-01-01 00:00:00 to the local current time.
    static std::int32_t CurrentTimeInSecond();
    // "Now" as a naive local date-time, truncated to the second.
    static QDateTime Now();
    static void RegisterChannel();
    // Schedules `text` on the local date `day` days after today at hour:minute:00, unless
    // that moment is before now. Returns the id, or -1 when nothing was scheduled.
    static int CreateNotificationDayZ(const std::string& text, int day, int hour, int minute);
    // Schedules `text` for now + `seconds`; returns the service's id.
    static int CreateNotifycation(const std::string& text, int seconds);
    static int CreateNotification(const std::string& text, const QDateTime& fireTime);
    static void CancelScheduleNotification(int id);
    // Cancels every scheduled reminder and deletes the channel.
    static void CancelAllScheduledNotifications();
};

} // namespace tintora
