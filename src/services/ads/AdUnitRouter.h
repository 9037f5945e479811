#pragma once
// AdUnitRouter: one adapter's callbacks, kept per ad format, on every answer of one network.
// An answer reaches the callbacks of the format it is about, and only when it is about the
// adapter's own unit of that format: answers about a format the adapter does not route, or
// about someone else's unit, are dropped. The adapter's unit ids are read at each answer
// (they are the adapter's fields, filled from settings). Main thread only.

#include "engine/platform/IAdNetwork.h"
#include "services/ads/AdNetworkSubscription.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace tintora {

// What one format does with each answer; an empty callback ignores that answer.
struct AdFormatCallbacks {
    using Answer = std::function<void(const AdEventInfo&)>;
    Answer loaded;
    Answer loadFailed;
    Answer opened;
    Answer closed;
    Answer showFailed;
    Answer impression;
    Answer clicked;
    // Only a rewarded ad grants rewards; the network names its unit, not its format.
    std::function<void(const AdRewardInfo&)> rewarded;
};

class AdUnitRouter : private AdNetworkListener {
public:
    using Paid = std::function<void(const AdRevenueInfo&)>;

    AdUnitRouter() = default;
    AdUnitRouter(const AdUnitRouter&) = delete;
    AdUnitRouter& operator=(const AdUnitRouter&) = delete;

    // `unitId` is the adapter's field of that format and must outlive the router.
    void Route(AdFormat format, const std::string& unitId, AdFormatCallbacks callbacks);
    // Revenue of an impression of any routed unit, whatever its format.
    void RoutePaid(Paid paid);
    // Answers of `network` are delivered from now until Stop (or the router goes).
    void Listen(std::shared_ptr<IAdNetwork> network);
    void Stop();

private:
    struct Unit {
        const std::string* id = nullptr;
        AdFormatCallbacks callbacks;
    };

    const AdFormatCallbacks* CallbacksOf(AdFormat format, const std::string& unitId) const;
    void Deliver(AdFormatCallbacks::Answer AdFormatCallbacks::*answer, const AdEventInfo& info) const;

    void OnLoaded(const AdEventInfo& info) override;
    void OnLoadFailed(const AdEventInfo& info) override;
    void OnOpened(const AdEventInfo& info) override;
    void OnClosed(const AdEventInfo& info) override;
    void OnShowFailed(const AdEventInfo& info) override;
    void OnImpression(const AdEventInfo& info) override;
    void OnClicked(const AdEventInfo& info) override;
    void OnPaid(const AdRevenueInfo& info) override;
    void OnRewarded(const AdRewardInfo& info) override;

    // By AdFormat.
    std::array<Unit, 5> units{};
    Paid paid;
    AdNetworkSubscription subscription;
};

} // namespace tintora
