/*
 * Keeps the schedule service and the notifier together in one slot of the current app context, and
 * makes an in-memory one on first use where none is installed. Installing replaces the held
 * pointer, so a reference obtained earlier should not be kept across an install.
 */
#include "services/notifications/NotificationServices.h"

#include "engine/core/AppContext.h"
#include "engine/platform/InMemoryNotificationService.h"
#include "engine/platform/InMemoryNotifier.h"

namespace tintora {

namespace {
struct Holder {
    std::shared_ptr<ILocalNotificationService> service;
    std::shared_ptr<INotifier> notifier;
};
} // namespace

ILocalNotificationService& NotificationServices::Service() {
    auto& h = AppContext::Current().Slot<Holder>();
    // Installing a null pointer therefore brings back the in-memory default at the next call.
    if (!h.service)
        h.service = std::make_shared<InMemoryNotificationService>();
    return *h.service;
}

void NotificationServices::Install(std::shared_ptr<ILocalNotificationService> service) {
    AppContext::Current().Slot<Holder>().service = std::move(service);
}

INotifier& NotificationServices::Notifier() {
    auto& h = AppContext::Current().Slot<Holder>();
    // Checked apart from the service, so an installed schedule can work with the default notifier.
    if (!h.notifier)
        h.notifier = std::make_shared<InMemoryNotifier>();
    return *h.notifier;
}

void NotificationServices::InstallNotifier(std::shared_ptr<INotifier> notifier) {
    AppContext::Current().Slot<Holder>().notifier = std::move(notifier);
}

} // namespace tintora
