/*
 * Keeps channels and pending notifications in maps and sends every change through Touch, which
 * calls the Changed hook at once or leaves it to the end of a batch. Calls that alter nothing do
 * not reach the hook, so a subclass can do costly work there.
 */
#include "engine/platform/InMemoryNotificationService.h"

#include <algorithm>

namespace tintora {

// Labels wall-clock time as UTC, so no daylight saving rule shifts it: 02:30 stays 02:30 even on a
// night that skips it. Compare it just with times built the same way.
QDateTime NaiveLocal(const QDate& date, const QTime& time) {
    return QDateTime(date, time, Qt::UTC);
}

void InMemoryNotificationService::Touch() {
    if (batchDepth > 0)
        changedInBatch = true;
    else
        Changed();
}

void InMemoryNotificationService::EndBatch() {
    // Batches nest: after two BeginBatch calls the first EndBatch lowers the depth to 1 and the
    // second reports. An EndBatch without a batch is ignored.
    if (batchDepth > 0 && --batchDepth == 0 && changedInBatch) {
        changedInBatch = false;
        Changed();
    }
}

void InMemoryNotificationService::RegisterChannel(const NotificationChannel& channel) {
    auto it = channels.find(channel.id);
    if (it != channels.end() && it->second == channel)
        return; // registering again before each scheduling changes nothing
    channels[channel.id] = channel;
    Touch();
}

void InMemoryNotificationService::DeleteChannel(const std::string& channelId) {
    if (channels.erase(channelId))
        Touch();
}

bool InMemoryNotificationService::HasChannel(const std::string& channelId) const {
    return channels.count(channelId) != 0;
}

int InMemoryNotificationService::Schedule(const LocalNotification& notification) {
    if (!HasChannel(notification.channelId))
        return -1;
    LocalNotification n = notification;
    // Replaces any id the caller set. Ids start at 1, so -1 is free to mean an unknown channel.
    n.id = nextId++;
    pending[n.id] = n;
    Touch();
    return n.id;
}

void InMemoryNotificationService::Cancel(int id) {
    if (pending.erase(id))
        Touch();
}

void InMemoryNotificationService::CancelAll() {
    if (pending.empty())
        return;
    pending.clear();
    Touch();
}

std::vector<LocalNotification> InMemoryNotificationService::Pending() const {
    std::vector<LocalNotification> out;
    for (const auto& [id, n] : pending)
        out.push_back(n);
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& a, const auto& b) { return a.fireTime < b.fireTime; });
    return out;
}

std::vector<LocalNotification> InMemoryNotificationService::TakeDue(const QDateTime& nowLocal) {
    std::vector<LocalNotification> due;
    for (auto it = pending.begin(); it != pending.end();) {
        // A notification due exactly now is taken too.
        if (it->second.fireTime <= nowLocal) {
            due.push_back(it->second);
            it = pending.erase(it);
        } else {
            ++it;
        }
    }
    if (!due.empty())
        Touch();
    // The map yields id order, and the stable sort keeps it for equal fire times.
    std::stable_sort(due.begin(), due.end(),
                     [](const auto& a, const auto& b) { return a.fireTime < b.fireTime; });
    return due;
}

} // namespace tintora
