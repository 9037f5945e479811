/*
 * Turns a reminder and a wall-clock time into a notification in the context's service. Both ways
 * of booking register the channel, work out the fire time from Now and end in CreateNotification,
 * which adds the common look. Cancelling everything also deletes the channel, and the registration
 * in the next booking brings it back.
 */
#include "services/notifications/NotificationSupport.h"

#include "base/GameHelper.h"
#include "services/notifications/NotificationServices.h"

namespace tintora {

std::int32_t NotificationSupport::CurrentTimeInSecond() {
    return GameHelper::CurrentTimeInSecond();
}

QDateTime NotificationSupport::Now() {
    // The count is already in local time, so it is added to a naive date without any zone
    // conversion: 90000 seconds give 1970-01-02 01:00:00.
    return NaiveLocal(QDate(1970, 1, 1), QTime(0, 0)).addSecs(CurrentTimeInSecond());
}

void NotificationSupport::RegisterChannel() {
    NotificationChannel c;
    c.id = ChannelId;
    c.name = "someID";
    c.description = "Generic notifications";
    c.importance = 4; // high
    c.canBypassDnd = true;
    c.canShowBadge = true;
    c.enableLights = true;
    c.enableVibration = true;
    c.lockScreenVisibility = 1; // public
    NotificationServices::Service().RegisterChannel(c);
}

int NotificationSupport::CreateNotificationDayZ(const ReminderContent& reminder, int day, int hour,
                                                int minute) {
    RegisterChannel();
    const QDateTime now = Now();
    // Counts calendar days, so month ends need no care: day 1 from 31 January is 1 February.
    const QDateTime target = NaiveLocal(now.date().addDays(day), QTime(hour, minute, 0));
    // Strictly earlier: at 12:00:00 the 12:00 reminder of today is still booked, at 12:00:01 it is
    // not.
    if (target < now)
        return -1;
    return CreateNotification(reminder, target);
}

int NotificationSupport::CreateNotifycation(const ReminderContent& reminder, int seconds) {
    RegisterChannel();
    return CreateNotification(reminder, Now().addSecs(seconds));
}

int NotificationSupport::CreateNotification(const ReminderContent& reminder, const QDateTime& fireTime) {
    LocalNotification n;
    n.channelId = ChannelId;
    // The kind travels as the tag, by which ReminderDelivery later tells which due reminders
    // replace each other.
    n.tag = reminder.kind;
    n.title = reminder.title;
    n.text = reminder.text;
    n.fireTime = fireTime;
    n.colorR = 0.f, n.colorG = 0.f, n.colorB = 1.f, n.colorA = 1.f;
    n.showTimestamp = true;
    n.bigTextStyle = true;
    return NotificationServices::Service().Schedule(n);
}

void NotificationSupport::CancelScheduleNotification(int id) {
    NotificationServices::Service().Cancel(id);
}

void NotificationSupport::CancelAllScheduledNotifications() {
    auto& s = NotificationServices::Service();
    s.CancelAll();
    s.DeleteChannel(ChannelId);
}

} // namespace tintora
