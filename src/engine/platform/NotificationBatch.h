#pragma once
// NotificationBatch: the changes a scope makes to a notification service are stored once,
// when the scope ends (a schedule of thirty reminders is one write, not sixty).

#include "engine/platform/ILocalNotificationService.h"

namespace tintora {

class NotificationBatch {
public:
    explicit NotificationBatch(ILocalNotificationService& target) : service(target) { target.BeginBatch(); }
    ~NotificationBatch() { service.EndBatch(); }
    NotificationBatch(const NotificationBatch&) = delete;
    NotificationBatch& operator=(const NotificationBatch&) = delete;

private:
    ILocalNotificationService& service;
};

} // namespace tintora
