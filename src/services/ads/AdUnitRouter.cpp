/*
 * Passes a network's events on to the callbacks registered for one ad unit per format. Route fills
 * the table, Listen subscribes this object to a network and Stop ends that. Each event is looked
 * up by format and unit id, and is dropped when the pair is not registered or the callback is
 * unset.
 */
#include "services/ads/AdUnitRouter.h"

#include <cstddef>
#include <utility>

namespace tintora {

// Keeps the address of `unitId`, not a copy: the string must outlive its use here, and a later
// change to it takes effect at the next event. Routing a format again replaces its entry.
void AdUnitRouter::Route(AdFormat format, const std::string& unitId, AdFormatCallbacks callbacks) {
    const auto index = static_cast<std::size_t>(format);
    if (index < units.size())
        units[index] = Unit{&unitId, std::move(callbacks)};
}

void AdUnitRouter::RoutePaid(Paid handler) {
    paid = std::move(handler);
}

void AdUnitRouter::Listen(std::shared_ptr<IAdNetwork> network) {
    // The new subscription is made first; assigning it then removes the handlers from the previous
    // network. It holds this router's address, so the router must not move while listening.
    subscription = AdNetworkSubscription(std::move(network), *this);
}

void AdUnitRouter::Stop() {
    subscription.Reset();
}

const AdFormatCallbacks* AdUnitRouter::CallbacksOf(AdFormat format, const std::string& unitId) const {
    const auto index = static_cast<std::size_t>(format);
    if (index >= units.size() || !units[index].id || *units[index].id != unitId)
        return nullptr;
    return &units[index].callbacks;
}

// `answer` is a pointer to member that names which callback to run, so the handlers below share
// one lookup.
void AdUnitRouter::Deliver(AdFormatCallbacks::Answer AdFormatCallbacks::*answer,
                           const AdEventInfo& info) const {
    const auto* callbacks = CallbacksOf(info.format, info.adUnitId);
    if (callbacks && callbacks->*answer)
        (callbacks->*answer)(info);
}

void AdUnitRouter::OnLoaded(const AdEventInfo& info) {
    Deliver(&AdFormatCallbacks::loaded, info);
}

void AdUnitRouter::OnLoadFailed(const AdEventInfo& info) {
    Deliver(&AdFormatCallbacks::loadFailed, info);
}

void AdUnitRouter::OnOpened(const AdEventInfo& info) {
    Deliver(&AdFormatCallbacks::opened, info);
}

void AdUnitRouter::OnClosed(const AdEventInfo& info) {
    Deliver(&AdFormatCallbacks::closed, info);
}

void AdUnitRouter::OnShowFailed(const AdEventInfo& info) {
    Deliver(&AdFormatCallbacks::showFailed, info);
}

void AdUnitRouter::OnImpression(const AdEventInfo& info) {
    Deliver(&AdFormatCallbacks::impression, info);
}

void AdUnitRouter::OnClicked(const AdEventInfo& info) {
    Deliver(&AdFormatCallbacks::clicked, info);
}

void AdUnitRouter::OnPaid(const AdRevenueInfo& info) {
    // One handler serves all formats, but revenue from a unit that is not routed is still ignored.
    if (paid && CallbacksOf(info.format, info.adUnitId))
        paid(info);
}

void AdUnitRouter::OnRewarded(const AdRewardInfo& info) {
    // The format is fixed here, so a reward reaches only the unit routed as Rewarded.
    const auto* callbacks = CallbacksOf(AdFormat::Rewarded, info.adUnitId);
    if (callbacks && callbacks->rewarded)
        callbacks->rewarded(info);
}

} // namespace tintora
