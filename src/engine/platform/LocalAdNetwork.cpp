/*
 * Simulates an ad network with two kinds of ads. Full-screen ads are used up by Show and open one
 * at a time; inline ads stay visible until hidden or destroyed. Load decides the outcome at once,
 * but events reach listeners through Post, so a caller gets its return value before them. `units`
 * holds the state per format and ad unit, while `shown` and `shownSerial` identify the open
 * full-screen ad. Initialize has to complete before a load can succeed.
 */
#include "engine/platform/LocalAdNetwork.h"

#include "engine/core/AppContext.h"
#include "engine/core/AppLifecycle.h"
#include "engine/platform/IAdPresenter.h"
#include "engine/platform/MainThreadQueue.h"

#include <chrono>

namespace tintora {

LocalAdNetwork::LocalAdNetwork(LocalAdNetworkSettings s) : settings(std::move(s)) {
    // A nonzero seed makes the sequence of fills repeatable; zero takes one from the clock.
    const auto seed =
        settings.randomSeed != 0
            ? settings.randomSeed
            : static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    random.seed(seed);
}

LocalAdNetwork::~LocalAdNetwork() {
    *alive = false;
    // The alive flag is already cleared, so a click or close callback run by the dismissal does
    // nothing.
    if (shown && presenter)
        presenter->DismissFullScreen();
}

// Runs the task later unless the network is gone by then. The flag is checked besides the token
// because `alive` still exists while the destructor body runs.
void LocalAdNetwork::Post(std::function<void(LocalAdNetwork&)> task, double delay) {
    std::weak_ptr<bool> token = alive;
    MainThreadQueue::Post(
        [token, this, task = std::move(task)] {
            if (auto live = token.lock(); live && *live)
                task(*this);
        },
        delay);
}

bool LocalAdNetwork::IsFullScreen(AdFormat format) const {
    return format == AdFormat::Interstitial || format == AdFormat::Rewarded || format == AdFormat::AppOpen;
}

void LocalAdNetwork::Initialize(std::function<void()> onInitialized) {
    if (initialized) {
        Post([cb = std::move(onInitialized)](LocalAdNetwork&) {
            if (cb)
                cb();
        });
        return;
    }
    Post(
        [cb = std::move(onInitialized)](LocalAdNetwork& self) {
            // Set when the latency has passed, not at the call, so loads made in between fail as
            // not initialized.
            self.initialized = true;
            if (cb)
                cb();
        },
        settings.initLatencySeconds);
}

bool LocalAdNetwork::DecideFill(AdFormat, const std::string&) {
    std::uniform_real_distribution<double> dist(0.0, 1.0);
    // A rate of 0.25 fills about one load in four, and 0 fills none.
    return dist(random) < settings.fillRate;
}

void LocalAdNetwork::Load(AdFormat format, const std::string& adUnitId) {
    const Key key{format, adUnitId};
    Unit& unit = units[key];
    // A second request during a load is dropped; the running load's event answers both.
    if (unit.loading)
        return;
    unit.loading = true;
    std::string error;
    bool filled = false;
    // DecideFill comes last, so a load refused for another reason uses up no random draw or
    // scripted outcome.
    if (!initialized)
        error = "Network not initialized";
    else if (!settings.networkAccess)
        error = "No network connection";
    else if (!(filled = DecideFill(format, adUnitId)))
        error = settings.noFillError;
    Post([key, filled, error](LocalAdNetwork& self) { self.CompleteLoad(key, filled, error); },
         settings.loadLatencySeconds);
}

void LocalAdNetwork::CompleteLoad(const Key& key, bool filled, const std::string& error) {
    Unit& unit = units[key];
    unit.loading = false;
    // `loaded` is left alone, so a failed reload does not discard an ad that was ready before.
    if (!filled) {
        OnLoadFailed.Raise({key.first, key.second, error});
        return;
    }
    unit.loaded = true;
    // A newly loaded ad counts as a new impression.
    unit.impressionSent = false;
    OnLoaded.Raise({key.first, key.second, settings.name + " test ad for " + key.second});
    // Handles an inline Show that came before the ad was loaded. If an OnLoaded listener has just
    // called Show, impressionSent prevents a second impression.
    if (unit.visible)
        ShowInlineNow(key);
}

bool LocalAdNetwork::IsReady(AdFormat format, const std::string& adUnitId) const {
    auto it = units.find({format, adUnitId});
    return it != units.end() && it->second.loaded;
}

bool LocalAdNetwork::IsInlineVisible(AdFormat format, const std::string& adUnitId) const {
    auto it = units.find({format, adUnitId});
    return it != units.end() && it->second.visible && it->second.loaded;
}

AdCallResult LocalAdNetwork::Show(AdFormat format, const std::string& adUnitId) {
    const Key key{format, adUnitId};
    Unit& unit = units[key];
    // For inline ads Show records a wish and succeeds even with nothing loaded; CompleteLoad
    // displays the ad later.
    if (!IsFullScreen(format)) {
        unit.visible = true;
        if (unit.loaded)
            ShowInlineNow(key);
        return {true, {}};
    }
    if (shown)
        return {false, "Another ad is being shown"};
    if (!unit.loaded)
        return {false, "Ad not ready"};
    // Used up even when the show is scripted to fail, so the next Show needs a new Load.
    unit.loaded = false;
    const AdEventInfo info{format, adUnitId, {}};
    // The call itself still reports success; the failure arrives as an event.
    if (settings.failShow) {
        Post([info](LocalAdNetwork& self) {
            self.OnShowFailed.Raise({info.format, info.adUnitId, "Failed to show the ad"});
        });
        return {true, {}};
    }
    OpenFullScreen(info);
    return {true, {}};
}

void LocalAdNetwork::OpenFullScreen(const AdEventInfo& info) {
    shown = info;
    // Lets delayed tasks recognise their own ad. If ad 1 is closed and ad 2 opened, a timer of ad
    // 1 finds serial 2 and does nothing.
    const int serial = ++shownSerial;
    Post([info](LocalAdNetwork& self) {
        auto& lifecycle = AppContext::Current().Lifecycle();
        // An app that is already paused is not marked as paused by the ad, so closing the ad will
        // not resume it.
        if (self.settings.pauseAppWhileShowing && !lifecycle.IsPaused()) {
            self.pausedApp = true;
            lifecycle.NotifyPause(true);
        }
        self.OnOpened.Raise(info);
        self.OnImpression.Raise(info);
        self.RaisePaid(info);
    });
    // The reward depends on the ad staying open: with a close delay of 5 seconds, closing it after
    // 3 gives none.
    if (info.format == AdFormat::Rewarded) {
        Post(
            [serial](LocalAdNetwork& self) {
                if (self.shown && self.shownSerial == serial)
                    self.OnRewarded.Raise(
                        {self.shown->adUnitId, self.settings.rewardAmount, self.settings.rewardType});
            },
            settings.closeDelaySeconds);
    }
    if (presenter) {
        std::weak_ptr<bool> token = alive;
        // Wraps a member call for the presenter, which may call back after the ad has closed or
        // the network has gone; both cases are ignored.
        auto ifLive = [token, this, serial](void (LocalAdNetwork::*action)()) {
            return [token, this, serial, action] {
                if (auto live = token.lock(); live && *live && shown && shownSerial == serial)
                    (this->*action)();
            };
        };
        presenter->PresentFullScreen({info.format, settings.name, info.adUnitId, settings.closeDelaySeconds},
                                     ifLive(&LocalAdNetwork::ClickShownAd),
                                     ifLive(&LocalAdNetwork::CloseShownAd));
    } else if (settings.autoCloseSeconds > 0) {
        // Used just without a presenter. With autoCloseSeconds at zero or below, the ad stays open
        // until CloseShownAd is called.
        Post(
            [serial](LocalAdNetwork& self) {
                if (self.shown && self.shownSerial == serial)
                    self.CloseShownAd();
            },
            settings.autoCloseSeconds);
    }
}

void LocalAdNetwork::CloseShownAd() {
    if (!shown)
        return;
    // Copied before the reset, since the posted event still needs it. Clearing `shown` at once
    // makes a repeated close do nothing and stops a pending reward.
    const AdEventInfo info = *shown;
    shown.reset();
    Post([info](LocalAdNetwork& self) {
        // Resumes the app before OnClosed, so its listeners run with the ad's pause lifted.
        if (self.pausedApp) {
            self.pausedApp = false;
            AppContext::Current().Lifecycle().NotifyPause(false);
        }
        self.OnClosed.Raise(info);
    });
}

void LocalAdNetwork::ClickShownAd() {
    if (!shown)
        return;
    const AdEventInfo info = *shown;
    Post([info](LocalAdNetwork& self) { self.OnClicked.Raise(info); });
}

void LocalAdNetwork::ShowInlineNow(const Key& key) {
    Unit& unit = units[key];
    if (presenter)
        presenter->ShowInline({key.first, settings.name, key.second, 0.0});
    // Hiding and showing the same loaded ad again displays it but sends no further impression or
    // payment.
    if (unit.impressionSent)
        return;
    unit.impressionSent = true;
    const AdEventInfo info{key.first, key.second, {}};
    Post([info](LocalAdNetwork& self) {
        self.OnImpression.Raise(info);
        self.RaisePaid(info);
    });
}

// Marks the payment as coming from a test network, so listeners can tell it from real revenue.
// Fields not set here keep their defaults.
void LocalAdNetwork::RaisePaid(const AdEventInfo& info) {
    AdRevenueInfo paid;
    paid.format = info.format;
    paid.adUnitId = info.adUnitId;
    paid.networkName = settings.name;
    paid.testNetwork = true;
    OnPaid.Raise(paid);
}

AdCallResult LocalAdNetwork::Hide(AdFormat format, const std::string& adUnitId) {
    if (IsFullScreen(format))
        return {true, {}};
    auto it = units.find({format, adUnitId});
    // `loaded` stays set, so a later Show needs no new load.
    if (it != units.end())
        it->second.visible = false;
    if (presenter)
        presenter->HideInline(format, settings.name);
    return {true, {}};
}

void LocalAdNetwork::Destroy(AdFormat format, const std::string& adUnitId) {
    auto it = units.find({format, adUnitId});
    if (it == units.end())
        return;
    // Drops the loaded ad but keeps the unit's entry. A full-screen ad already open is not closed
    // by this.
    it->second.loaded = false;
    if (!IsFullScreen(format) && it->second.visible) {
        it->second.visible = false;
        if (presenter)
            presenter->HideInline(format, settings.name);
    }
}

} // namespace tintora
