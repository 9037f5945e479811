/*
 * Books the reminders anew at each start and keeps one more for the time after the user leaves.
 * Init clears the old schedule and books the daily series; pausing or quitting books the
 * short-term reminder, whose id stays in shortNotiId so that it can be replaced or cancelled.
 * Texts and kinds are both picked by the same index, 0 to 2.
 */
#include "services/notifications/NotificationManager.h"

#include "engine/core/Log.h"
#include "engine/platform/NotificationBatch.h"
#include "services/notifications/NotificationServices.h"
#include "services/notifications/NotificationSupport.h"

namespace tintora {

NotificationManager::NotificationManager() : stringNotis(DefaultTexts()) {}

std::vector<std::string> NotificationManager::DefaultTexts() {
    return {"Your picture is waiting for its colours. Come and paint a little!",
            "Wind down with a few quiet minutes of colouring tonight.",
            "You left a painting half done. Pick up where you stopped!"};
}

const std::string& NotificationManager::Text(size_t index) const {
    // Fewer than three texts is a configuration error; fall back to the defaults rather
    // than schedule an empty reminder.
    static const std::vector<std::string> defaults = DefaultTexts();
    // With only two texts set, index 2 gives the third default. An index above 2 would run past
    // the defaults, so callers must keep to 0, 1 and 2.
    return index < stringNotis.size() ? stringNotis[index] : defaults[index];
}

ReminderContent NotificationManager::Reminder(size_t index) const {
    // Must stay in the order of stringNotis, as one index picks from both.
    static const char* const kinds[] = {"midday", "evening", "short-term"};
    return {kinds[index], title, Text(index)};
}

void NotificationManager::Init() {
    NotificationBatch batch(NotificationServices::Service());
    // Has to come before the new series is booked, or it would cancel that as well.
    NotificationSupport::CancelAllScheduledNotifications();
    SendDayNotification();
}

void NotificationManager::SendDayNotification() {
    NotificationBatch batch(NotificationServices::Service());
    // Days 0 to 14 give at most 30 reminders. Times already past today are skipped by
    // CreateNotificationDayZ: a start at 15:00 books 29.
    for (int day = 0; day < 15; ++day) {
        NotificationSupport::CreateNotificationDayZ(Reminder(0), day, 12, 0);
        NotificationSupport::CreateNotificationDayZ(Reminder(1), day, 20, 0);
    }
}

void NotificationManager::SendShortNoti(int seconds) {
    Log::Info("Show notification");
    NotificationBatch batch(NotificationServices::Service());
    // A pause followed by a quit comes here twice; cancelling the earlier one leaves a single
    // short-term reminder.
    if (shortNotiId != -1)
        NotificationSupport::CancelScheduleNotification(shortNotiId);
    shortNotiId = NotificationSupport::CreateNotifycation(Reminder(2), seconds);
}

void NotificationManager::OnApplicationPause(bool paused) {
    if (paused) {
        SendShortNoti(7200);
        return;
    }
    if (shortNotiId != -1) {
        NotificationSupport::CancelScheduleNotification(shortNotiId);
        shortNotiId = -1;
    }
}

} // namespace tintora
