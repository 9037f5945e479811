#pragma once
// A notification service that only keeps its schedule in memory: for tests, and the
// base of the persistent desktop service.

#include "engine/platform/ILocalNotificationService.h"

#include <map>
#include <set>

namespace tintora {

class InMemoryNotificationService : public ILocalNotificationService {
public:
    void RegisterChannel(const NotificationChannel& channel) override;
    void DeleteChannel(const std::string& channelId) override;
    bool HasChannel(const std::string& channelId) const override;
    int Schedule(const LocalNotification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;
    std::vector<LocalNotification> Pending() const override;
    std::vector<LocalNotification> TakeDue(const QDateTime& nowLocal) override;
    void BeginBatch() override { ++batchDepth; }
    void EndBatch() override;

    const std::map<std::string, NotificationChannel>& Channels() const { return channels; }

protected:
    // Called after every change of the schedule or the channels made outside a batch, and
    // once at the end of a batch that changed something.
    virtual void Changed() {}

    std::map<std::string, NotificationChannel> channels;
    std::map<int, LocalNotification> pending;
    int nextId = 1;

private:
    void Touch();

    int batchDepth = 0;
    bool changedInBatch = false;
};

} // namespace tintora
