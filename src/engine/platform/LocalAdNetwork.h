#pragma once
// LocalAdNetwork: the desktop's ad network. It serves test ads of every format under the
// IAdNetwork contract, with a fill rate, latencies and failures taken from its settings,
// and shows them through an IAdPresenter when one is set. Ads are never fetched from
// anywhere: a "filled" load simply makes the ad ready after the load latency. Its revenue
// reports say so: each impression is paid 0 by a test network.
//
// A shown rewarded ad grants its reward once it has been open for closeDelaySeconds (the
// moment the presenter offers the close button); closing it earlier grants nothing.
// With pauseAppWhileShowing, a full-screen ad sends the app to the background while it is
// open and back when it closes (before OnClosed), as a phone's full-screen ad does.
// Main thread only; callbacks through MainThreadQueue (later frames).

#include "engine/platform/IAdNetwork.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>

namespace tintora {

class IAdPresenter;

struct LocalAdNetworkSettings {
    // Reported as the filling network with revenue.
    std::string name = "Local";
    // Share of loads that are filled, 0..1.
    double fillRate = 1.0;
    double loadLatencySeconds = 1.0;
    double initLatencySeconds = 0.5;
    bool networkAccess = true;
    // Full-screen shows fail to open (OnShowFailed) instead of opening.
    bool failShow = false;
    double rewardAmount = 1.0;
    std::string rewardType = "reward";
    std::string noFillError = "No fill";
    double closeDelaySeconds = 3.0;
    // Without a presenter: close a shown full-screen ad after this long (0 = never by itself).
    double autoCloseSeconds = 0.0;
    bool pauseAppWhileShowing = false;
    // 0 seeds from the clock.
    std::uint32_t randomSeed = 0;

    template <class V> void Fields(V& v) {
        v("name", name);
        v("fillRate", fillRate);
        v("loadLatencySeconds", loadLatencySeconds);
        v("initLatencySeconds", initLatencySeconds);
        v("networkAccess", networkAccess);
        v("failShow", failShow);
        v("rewardAmount", rewardAmount);
        v("rewardType", rewardType);
        v("noFillError", noFillError);
        v("closeDelaySeconds", closeDelaySeconds);
        v("autoCloseSeconds", autoCloseSeconds);
        v("pauseAppWhileShowing", pauseAppWhileShowing);
        v("randomSeed", randomSeed);
    }
};

class LocalAdNetwork : public IAdNetwork {
public:
    explicit LocalAdNetwork(LocalAdNetworkSettings settings = {});
    ~LocalAdNetwork() override;

    // Settings may be changed at any time; a change applies to the calls made after it.
    LocalAdNetworkSettings& Settings() { return settings; }
    void SetPresenter(std::shared_ptr<IAdPresenter> value) { presenter = std::move(value); }

    void Initialize(std::function<void()> onInitialized) override;
    bool IsInitialized() const override { return initialized; }
    bool HasNetworkAccess() const override { return settings.networkAccess; }
    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    AdCallResult Show(AdFormat format, const std::string& adUnitId) override;
    bool IsShowingFullScreen() const override { return shown.has_value(); }
    AdCallResult Hide(AdFormat format, const std::string& adUnitId) override;
    void Destroy(AdFormat format, const std::string& adUnitId) override;

    // The full-screen ad open now, if any.
    std::optional<AdEventInfo> ShownAd() const { return shown; }
    bool IsInlineVisible(AdFormat format, const std::string& adUnitId) const;
    // What the user does with the open full-screen ad (the presenter calls these).
    void CloseShownAd();
    void ClickShownAd();

protected:
    // Whether a load is filled; decided when the load is requested.
    virtual bool DecideFill(AdFormat format, const std::string& adUnitId);

private:
    struct Unit {
        bool loading = false;
        bool loaded = false;
        bool visible = false;
        bool impressionSent = false;
    };
    using Key = std::pair<AdFormat, std::string>;

    void Post(std::function<void(LocalAdNetwork&)> task, double delay = 0.0);
    void CompleteLoad(const Key& key, bool filled, const std::string& error);
    void ShowInlineNow(const Key& key);
    void OpenFullScreen(const AdEventInfo& info);
    void RaisePaid(const AdEventInfo& info);
    bool IsFullScreen(AdFormat format) const;

    LocalAdNetworkSettings settings;
    std::shared_ptr<IAdPresenter> presenter;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    std::map<Key, Unit> units;
    std::optional<AdEventInfo> shown;
    int shownSerial = 0;
    bool initialized = false;
    bool pausedApp = false;
    std::mt19937 random;
};

} // namespace tintora
