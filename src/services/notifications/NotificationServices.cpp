#include "services/notifications/NotificationServices.h"

#include "engine/core/AppContext.h"
#include "engine/platform/InMemoryNotificationService.h"

namespace tintora {

namespace {
struct Holder {
    std::shared_ptr<ILocalNotificationService> service;
};
} // namespace

ILocalNotificationService& NotificationServices::Service() {
    auto& h = AppContext::Current().Slot<Holder>();
    if (!h.service)
        h.service = std::make_shared<InMemoryNotificationService>();
    return *h.service;
}

void NotificationServices::Install(std::shared_ptr<ILocalNotificationService> service) {
    AppContext::Current().Slot<Holder>().service = std::move(service);
}

} // namespace tintora
