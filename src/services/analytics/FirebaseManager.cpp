/*
 * Turns the app's analytics calls into named events and drives the start-up of remote settings.
 * Start asks whether the services are usable, OnDependencies then opens the gate for LogEvent and
 * calls fetch, and a fetched set is activated and handed to the receivers by RefrectProperties. A
 * fetch that throws, or a receiver that does, leads to RetryFetch, which schedules another fetch.
 * Service answers may come after the object is gone, so the callbacks check a weak pointer before
 * they touch it.
 */
#include "services/analytics/FirebaseManager.h"

#include "base/GameHelper.h"
#include "engine/core/AppContext.h"
#include "engine/core/DelayedCall.h"
#include "engine/core/Log.h"
#include "engine/core/PlatformProfile.h"
#include "services/analytics/AnalyticsServices.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace tintora {

// Sending

void FirebaseManager::Send(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    AnalyticsServices::Current().Analytics().LogEvent(name, parameters);
}

bool FirebaseManager::AdEventsAllowed() {
    const auto& profile = AppContext::Current().Profile();
    return !profile.isDebugBuild && !profile.isEditor;
}

void FirebaseManager::event_OpenGame(int times) {
    Send("open_game", {{"times", std::to_string(times)}});
}
void FirebaseManager::event_category(const std::string& name) {
    Send("category_selected", {{"name", name}});
}
void FirebaseManager::event_level(const std::string& name) {
    Send("level_selected", {{"name", name}});
}
void FirebaseManager::event_tutorial(const std::string& step) {
    Send("tutorial_complete", {{"step", step}});
}

// Static, so it has to look up the instance. With no instance, or before OnDependencies has
// reported success, the event is dropped and not queued for later.
void FirebaseManager::LogEvent(const std::string& name) {
    const auto self = ins();
    if (!self || !self->fireBaseReady)
        return;
    Send(name);
}

void FirebaseManager::ads_inter_click() {
    if (AdEventsAllowed())
        Send("af_inter_attempt");
}
void FirebaseManager::ads_inter_load_fail(const std::string& net) {
    if (AdEventsAllowed())
        Send("af_inter_load_fail_" + net);
}
void FirebaseManager::ads_inter_show(const std::string& net) {
    if (AdEventsAllowed())
        Send("af_inters_" + net);
}
void FirebaseManager::ads_inter_close(const std::string& net) {
    if (AdEventsAllowed())
        Send("af_inters_close" + net);
}
void FirebaseManager::ads_inter_display_fail(const std::string& net) {
    if (AdEventsAllowed())
        Send("af_inter_display_fail_" + net);
}
void FirebaseManager::ads_reward_show(const std::string& placement) {
    if (AdEventsAllowed())
        Send("af_reward", {{"placement", placement}});
}
void FirebaseManager::ads_reward_click(const std::string& placement) {
    if (AdEventsAllowed())
        Send("reward_click", {{"placement", placement}});
}
void FirebaseManager::ads_reward_fail(const std::string& placement, const std::string& errormsg) {
    if (AdEventsAllowed())
        Send("reward_fail", {{"placement", placement}, {"errormsg", errormsg}});
}
void FirebaseManager::ads_reward_complete(const std::string& placement) {
    if (AdEventsAllowed())
        Send("reward_complete", {{"placement", placement}});
}

// Takes the list by value because it adds to it; the caller's list stays as it was. The two
// entries are appended without looking for the same keys, so callers should not pass "value" or
// "currency" themselves.
void FirebaseManager::ADS_RevenuePain(std::vector<AnalyticsParameter> parameters, double value) {
    if (!AdEventsAllowed())
        return;
    parameters.push_back({"value", value});
    parameters.push_back({"currency", std::string("USD")});
    Send("ad_impression", parameters);
}

// Goes through text because widening keeps the float's binary error: 0.1f widened directly is
// about 0.10000000149, while its shortest text "0.1" parses to the double 0.1.
double FirebaseManager::SinglePrecision(float value) {
    char text[64];
    // to_chars writes no terminator, so one byte is held back for the one strtod needs.
    const auto result = std::to_chars(text, text + sizeof text - 1, value);
    *result.ptr = '\0';
    return std::strtod(text, nullptr);
}

// Start

std::function<void()> FirebaseManager::WhileAlive(std::function<void()> call) {
    // A weak pointer, so that a pending call does not keep the object alive. shared_from_this
    // needs the object to be owned by a shared_ptr already, so this cannot be used from a
    // constructor.
    std::weak_ptr<Object> self = shared_from_this();
    return [self, call = std::move(call)] {
        // A successful lock proves only that the memory is still held by someone, so IsAlive is
        // asked as well. The locked pointer also keeps the object in place until the call returns.
        if (auto live = self.lock(); live && live->IsAlive())
            call();
    };
}

void FirebaseManager::Start() {
    // Set before the check starts, so that an answer arriving during the call itself can still
    // clear it.
    firebaseIniting = true;
    try {
        std::weak_ptr<Object> weak = shared_from_this();
        AnalyticsServices::Current().Analytics().CheckDependencies(
            [this, weak](bool available, const std::string& status) {
                if (auto live = weak.lock(); live && live->IsAlive())
                    OnDependencies(available, status);
            });
    } catch (const std::exception& e) {
        // After a throw the callback may never come, so the flag is cleared here too.
        firebaseIniting = false;
        Log::Error(std::string("Firebase Init Error:") + e.what());
    }
}

void FirebaseManager::OnDependencies(bool available, const std::string& status) {
    firebaseIniting = false;
    // An unusable service ends the chain here: fireBaseReady stays false and no fetch is made.
    if (!available) {
        Log::Error("Dependencies Firebase Error: " + status);
        return;
    }
    fireBaseReady = true;
    fetch([](bool) {});
    AnalyticsServices::Current().Analytics().SetUserProperty("day", GameHelper::GetUserLoginDay());
}

// Remote settings

void FirebaseManager::fetch(const std::function<void(bool)>& completionHandler) {
    auto& services = AnalyticsServices::Current();
    auto& remote = services.RemoteSettings();
    remote.SetDefaults({});
    services.Analytics().SetSessionTimeout(30 * 60);
    std::weak_ptr<Object> weak = shared_from_this();
    try {
        remote.Fetch(0.0, [this, weak, completionHandler](RemoteFetchStatus status, const std::string&) {
            auto live = weak.lock();
            if (!live || !live->IsAlive())
                return;
            // Says only that an answer arrived, good or bad. is_remote_config_success becomes true
            // later, once the receivers have taken the values.
            is_remote_config_done = true;
            // A fetch that was started but failed is reported to the handler and not retried;
            // RetryFetch follows only an exception.
            if (status != RemoteFetchStatus::Success) {
                Log::Warning("fetchTask Firebase Fail");
                is_remote_config_success = false;
                if (completionHandler)
                    completionHandler(false);
                return;
            }
            Log::Warning("fetchTask Firebase Commplete");
            // Activation answers later still, so the object's life has to be checked again inside
            // this second callback.
            AnalyticsServices::Current().RemoteSettings().Activate([this, weak, completionHandler](bool) {
                auto stillLive = weak.lock();
                if (!stillLive || !stillLive->IsAlive())
                    return;
                // Runs before the handler, so the handler finds the settings already offered to
                // the receivers. Exceptions from receivers are caught inside, so the true passed
                // on does not mean that they accepted the values.
                RefrectProperties();
                if (completionHandler)
                    completionHandler(true);
            });
        });
    } catch (const std::exception& e) {
        Log::Error(e.what());
        RetryFetch(e.what());
    }
}

// Null is refused here because RefrectProperties calls each entry without a check. A receiver must
// not add another from within ApplyRemoteSettings, since push_back can invalidate the loop that is
// running.
void FirebaseManager::AddRemoteSettingsReceiver(std::shared_ptr<IRemoteSettingsReceiver> receiver) {
    if (receiver)
        receivers.push_back(std::move(receiver));
}

void FirebaseManager::RefrectProperties() {
    const auto& remote = AnalyticsServices::Current().RemoteSettings();
    try {
        for (const auto& receiver : receivers)
            receiver->ApplyRemoteSettings(remote);
        // Reached only when no receiver threw. Clearing the counter gives a later failure its full
        // number of retries again.
        is_remote_config_success = true;
        fetchRetries = 0;
    } catch (const std::exception& e) {
        Log::Error(std::string("Error RefrectProperties: ") + e.what());
        // The retry fetches and applies everything again, so receivers ahead of the one that threw
        // get the settings a second time and must cope with that.
        RetryFetch(e.what());
    }
}

void FirebaseManager::RetryFetch(const std::string& reason) {
    if (fetchRetries >= MaxFetchRetries) {
        Log::Warning("Remote settings: giving up for this run after " + std::to_string(MaxFetchRetries) +
                     " retries (" + reason + ")");
        return;
    }
    ++fetchRetries;
    // The counter has just been raised, so it runs from 1 to 3 and the delays are 2, 4 and 8
    // seconds. A fourth failure in a row finds the counter at 3 and stops above.
    const double delay = std::pow(2.0, fetchRetries);
    Log::Info("Remote settings: fetching again in " + std::to_string(static_cast<int>(delay)) + " s (" +
              reason + ")");
    StartCoroutine(DelayedCall(delay, WhileAlive([this] { fetch([](bool) {}); })));
}

} // namespace tintora
