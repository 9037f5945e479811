#pragma once
// IAdNetwork: the contract an ad network offers its adapters. One network serves several
// formats, each ad addressed by (format, ad unit id):
//   Initialize -> onInitialized later;
//   Load -> OnLoaded or OnLoadFailed later;
//   IsReady: a loaded ad of that unit can be shown now;
//   Show -> for a full-screen format OnOpened, OnImpression, OnPaid, then OnClosed when the
//     user closes it (or OnShowFailed instead); the ad is used up by the show. A banner or
//     medium rectangle shown stays visible (OnImpression and OnPaid once per loaded ad)
//     until Hide, and appears when its load completes if it was not loaded yet;
//   OnClicked when the user taps the ad; OnRewarded when a rewarded ad grants its reward.
// Every callback arrives on the main thread in a later frame than the call that caused it.
// Main thread only.

#include "engine/core/Event.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tintora {

enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner, MediumRectangle };

// The network's own label of a format ("INTER", "REWARDED", "APPOPEN", "BANNER", "MREC").
const char* AdFormatLabel(AdFormat format);

// One answer of the network about one ad.
struct AdEventInfo {
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitId;
    // The load response on success, the error text on a failure; empty otherwise.
    std::string message;
};

// Paid revenue of one impression, in the two forms networks report it.
struct AdRevenueInfo {
    AdFormat format = AdFormat::Interstitial;
    std::string adUnitId;
    std::int64_t valueMicros = 0; // micro-units of `currency`
    double revenue = 0.0;         // the same in whole units
    std::string currency = "USD";
    std::string networkName; // the network that filled the ad
    // Served by a test network: nothing was paid, whatever a real network would have.
    bool testNetwork = false;
};

struct AdRewardInfo {
    std::string adUnitId;
    double amount = 0.0;
    std::string type;
};

// Outcome of a call that can fail at once.
struct AdCallResult {
    bool ok = false;
    std::string error;
    explicit operator bool() const { return ok; }
};

class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool HasNetworkAccess() const = 0;

    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual AdCallResult Show(AdFormat format, const std::string& adUnitId) = 0;
    // A full-screen ad of this network is open (from Show until the user closes it).
    virtual bool IsShowingFullScreen() const = 0;
    // Hides a banner or medium rectangle; does nothing for other formats.
    virtual AdCallResult Hide(AdFormat format, const std::string& adUnitId) = 0;
    // Drops the loaded ad of that unit, if any.
    virtual void Destroy(AdFormat format, const std::string& adUnitId) = 0;

    Event<const AdEventInfo&> OnLoaded;
    Event<const AdEventInfo&> OnLoadFailed;
    Event<const AdEventInfo&> OnOpened;
    Event<const AdEventInfo&> OnClosed;
    Event<const AdEventInfo&> OnShowFailed;
    Event<const AdEventInfo&> OnImpression;
    Event<const AdEventInfo&> OnClicked;
    Event<const AdRevenueInfo&> OnPaid;
    Event<const AdRewardInfo&> OnRewarded;
};

} // namespace tintora
