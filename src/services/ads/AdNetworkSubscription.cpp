/*
 * Ties one listener to the nine events of a network for as long as the subscription lives. The
 * constructor forwards each event to the listener and keeps the tokens; Reset, also run by the
 * destructor and by move assignment, hands them back. A null `network` marks an inactive
 * subscription.
 */
#include "services/ads/AdNetworkSubscription.h"

#include <utility>

namespace tintora {

AdNetworkSubscription::AdNetworkSubscription(std::shared_ptr<IAdNetwork> net, AdNetworkListener& listener)
    : network(std::move(net)) {
    if (!network)
        return;
    auto& n = *network;
    AdNetworkListener* l = &listener;
    // The order is a contract with Reset, which unsubscribes by index: `tokens[0]` belongs to
    // OnLoaded and `tokens[8]` to OnRewarded. A new event needs the same position in both places.
    tokens = {
        n.OnLoaded.Subscribe([l](const AdEventInfo& i) { l->OnLoaded(i); }),
        n.OnLoadFailed.Subscribe([l](const AdEventInfo& i) { l->OnLoadFailed(i); }),
        n.OnOpened.Subscribe([l](const AdEventInfo& i) { l->OnOpened(i); }),
        n.OnClosed.Subscribe([l](const AdEventInfo& i) { l->OnClosed(i); }),
        n.OnShowFailed.Subscribe([l](const AdEventInfo& i) { l->OnShowFailed(i); }),
        n.OnImpression.Subscribe([l](const AdEventInfo& i) { l->OnImpression(i); }),
        n.OnClicked.Subscribe([l](const AdEventInfo& i) { l->OnClicked(i); }),
        n.OnPaid.Subscribe([l](const AdRevenueInfo& i) { l->OnPaid(i); }),
        n.OnRewarded.Subscribe([l](const AdRewardInfo& i) { l->OnRewarded(i); }),
    };
}

AdNetworkSubscription::~AdNetworkSubscription() {
    Reset();
}

AdNetworkSubscription& AdNetworkSubscription::operator=(AdNetworkSubscription&& other) noexcept {
    if (this == &other)
        return *this;
    // Removes this object's own handlers before their tokens are overwritten; without them they
    // could no longer be unsubscribed. Moving `network` out then leaves `other` inactive, so its
    // destructor removes nothing.
    Reset();
    network = std::move(other.network);
    tokens = std::exchange(other.tokens, {});
    return *this;
}

void AdNetworkSubscription::Reset() {
    if (!network)
        return;
    auto& n = *network;
    n.OnLoaded.Unsubscribe(tokens[0]);
    n.OnLoadFailed.Unsubscribe(tokens[1]);
    n.OnOpened.Unsubscribe(tokens[2]);
    n.OnClosed.Unsubscribe(tokens[3]);
    n.OnShowFailed.Unsubscribe(tokens[4]);
    n.OnImpression.Unsubscribe(tokens[5]);
    n.OnClicked.Unsubscribe(tokens[6]);
    n.OnPaid.Unsubscribe(tokens[7]);
    n.OnRewarded.Unsubscribe(tokens[8]);
    network.reset();
    tokens = {};
}

} // namespace tintora
