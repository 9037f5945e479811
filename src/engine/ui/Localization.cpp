/*
 * Keeps one localisation service per app context, made on first use, and relays its language
 * changes through an event that survives a change of service, so listeners subscribe only once.
 */
#include "engine/ui/Localization.h"

#include "engine/core/AppContext.h"
#include "engine/ui/MemoryLocalization.h"

namespace tintora {

namespace {
struct LocalizationSlot {
    std::shared_ptr<Localization> service;
    Event<>::Token relay = 0;
    Event<> changed;

    void Set(std::shared_ptr<Localization> value) {
        // The old service may live on with another owner; its changes must no longer reach this
        // slot's listeners.
        if (service)
            service->OnLanguageChanged.Unsubscribe(relay);
        service = std::move(value);
        relay = service->OnLanguageChanged.Subscribe([this] { changed.Raise(); });
    }
};

LocalizationSlot& Slot() {
    auto& slot = AppContext::Current().Slot<LocalizationSlot>();
    if (!slot.service)
        slot.Set(std::make_shared<MemoryLocalization>());
    return slot;
}
} // namespace

Localization& Localization::Current() {
    return *Slot().service;
}

void Localization::Install(std::shared_ptr<Localization> localization) {
    if (!localization)
        return;
    auto& slot = Slot();
    slot.Set(std::move(localization));
    // Set only moves the subscription, so the swap itself has to be announced here, after the new
    // service can answer.
    slot.changed.Raise();
}

Event<>& Localization::Changed() {
    return Slot().changed;
}

std::string Localization::Translate(const std::string& term) {
    std::string text;
    return Current().TryGetTranslation(term, text) ? text : term;
}

} // namespace tintora
