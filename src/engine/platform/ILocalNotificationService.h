#pragma once
// The device's local-notification service: channels, notifications scheduled for a local
// date and time, cancellation by id and of everything. Times are local wall-clock times
// held as naive date-times (a QDateTime in Qt::UTC standing for the local reading), so
// that "12:00" stays 12:00 whatever the time zone rules do. Main thread only.

#include <QDateTime>
#include <string>
#include <vector>

namespace tintora {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
    bool canBypassDnd = false;
    bool canShowBadge = true;
    bool enableLights = false;
    bool enableVibration = false;
    int lockScreenVisibility = 0;

    bool operator==(const NotificationChannel&) const = default;
};

struct LocalNotification {
    int id = 0; // assigned by the service
    std::string channelId;
    // The caller's label for what sort of notification this is (its meaning is the caller's;
    // empty when it has none).
    std::string tag;
    std::string title;
    std::string text;
    QDateTime fireTime; // naive local time (Qt::UTC spec)
    float colorR = 0.f, colorG = 0.f, colorB = 0.f, colorA = 1.f;
    std::string smallIcon;
    std::string largeIcon;
    bool showTimestamp = true;
    bool bigTextStyle = false;
};

class ILocalNotificationService {
public:
    virtual ~ILocalNotificationService() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void DeleteChannel(const std::string& channelId) = 0;
    virtual bool HasChannel(const std::string& channelId) const = 0;
    // Schedules on a registered channel; returns the new id (> 0), or -1 when refused.
    virtual int Schedule(const LocalNotification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    // Pending notifications, soonest first.
    virtual std::vector<LocalNotification> Pending() const = 0;
    // Removes and returns the pending notifications due at `nowLocal` (naive local time),
    // soonest first.
    virtual std::vector<LocalNotification> TakeDue(const QDateTime& nowLocal) = 0;

    // The changes made between BeginBatch and the matching EndBatch are stored together, at
    // EndBatch (batches nest; the outermost end stores). Use NotificationBatch.
    virtual void BeginBatch() = 0;
    virtual void EndBatch() = 0;
};

// Turns a naive local time into the service's representation.
QDateTime NaiveLocal(const QDate& date, const QTime& time);

} // namespace tintora
