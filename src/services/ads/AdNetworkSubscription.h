#pragma once
// AdNetworkSubscription: an adapter's handlers (an AdNetworkListener) on every callback of
// one network, removed when the subscription ends or is reset (the network may outlive the
// adapter). The listener must outlive the subscription. Main thread only.

#include "engine/core/Event.h"
#include "engine/platform/IAdNetwork.h"

#include <array>
#include <memory>

namespace tintora {

class AdNetworkListener {
public:
    virtual ~AdNetworkListener() = default;
    virtual void OnLoaded(const AdEventInfo&) {}
    virtual void OnLoadFailed(const AdEventInfo&) {}
    virtual void OnOpened(const AdEventInfo&) {}
    virtual void OnClosed(const AdEventInfo&) {}
    virtual void OnShowFailed(const AdEventInfo&) {}
    virtual void OnImpression(const AdEventInfo&) {}
    virtual void OnClicked(const AdEventInfo&) {}
    virtual void OnPaid(const AdRevenueInfo&) {}
    virtual void OnRewarded(const AdRewardInfo&) {}
};

class AdNetworkSubscription {
public:
    AdNetworkSubscription() = default;
    AdNetworkSubscription(std::shared_ptr<IAdNetwork> network, AdNetworkListener& listener);
    ~AdNetworkSubscription();
    AdNetworkSubscription(const AdNetworkSubscription&) = delete;
    AdNetworkSubscription& operator=(const AdNetworkSubscription&) = delete;
    AdNetworkSubscription(AdNetworkSubscription&& other) noexcept { *this = std::move(other); }
    AdNetworkSubscription& operator=(AdNetworkSubscription&& other) noexcept;

    void Reset();

private:
    std::shared_ptr<IAdNetwork> network;
    std::array<Event<>::Token, 9> tokens{};
};

} // namespace tintora
