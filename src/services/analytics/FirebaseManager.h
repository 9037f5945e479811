#pragma once
// FirebaseManager: the app's one connection to its analytics and remote-settings services
// (AnalyticsServices). At start it asks whether the services are usable; once they are, it
// fetches the remote settings, hands them to its receivers (the ad system's pacing, see
// IRemoteSettingsReceiver) and sets the user property "day".
// Throughout the run it sends the app's events:
//   - product events, sent in every build;
//   - LogEvent(name) events, dropped until the services were found usable;
//   - ad funnel and revenue events, never sent from a debug build or the development tools.
// A failed application of the settings, or a fetch that cannot be started, is retried after
// 2, 4 and 8 seconds and then given up for the run (logged).
// The only FirebaseManager; a second one destroys its object. Main thread only.

#include "base/UniqueSceneSingleton.h"
#include "engine/platform/IAnalyticsService.h"
#include "services/analytics/IRemoteSettingsReceiver.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tintora {

class FirebaseManager : public UniqueSceneSingleton<FirebaseManager> {
public:
    bool fireBaseReady = false;
    bool firebaseIniting = true;
    bool is_remote_config_done = false;
    bool is_remote_config_success = false;

    // Product events.
    static void event_OpenGame(int times);
    static void event_category(const std::string& name);
    static void event_level(const std::string& name);
    static void event_tutorial(const std::string& step);
    // Dropped while the services are not known to be usable.
    static void LogEvent(const std::string& name);
    // Ad funnel and revenue events.
    static void ads_inter_click();
    static void ads_inter_load_fail(const std::string& net);
    static void ads_inter_show(const std::string& net);
    static void ads_inter_close(const std::string& net);
    static void ads_inter_display_fail(const std::string& net);
    static void ads_reward_show(const std::string& placement);
    static void ads_reward_click(const std::string& placement);
    static void ads_reward_fail(const std::string& placement, const std::string& errormsg);
    static void ads_reward_complete(const std::string& placement);
    // "ad_impression" with `parameters` followed by "value" and "currency".
    static void ADS_RevenuePain(std::vector<AnalyticsParameter> parameters, double value);
    // The double nearest to the shortest decimal of a single-precision value, so that a value
    // computed in single precision reads as such (0.012345f -> 0.012345).
    static double SinglePrecision(float value);

    // Each active set of remote settings goes to the receivers in the order they were added;
    // the first that throws ends the application (the rest wait for the next fetch).
    void AddRemoteSettingsReceiver(std::shared_ptr<IRemoteSettingsReceiver> receiver);

    void fetch(const std::function<void(bool)>& completionHandler);
    void RefrectProperties();

    void Start() override;

    // Retries of the remote settings this run before giving up.
    static constexpr int MaxFetchRetries = 3;
    int FetchRetries() const { return fetchRetries; }

private:
    static bool AdEventsAllowed();
    static void Send(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {});
    void OnDependencies(bool available, const std::string& status);
    void RetryFetch(const std::string& reason);
    // Runs `call` only while this object lives.
    std::function<void()> WhileAlive(std::function<void()> call);

    int fetchRetries = 0;
    std::vector<std::shared_ptr<IRemoteSettingsReceiver>> receivers;
};

} // namespace tintora
