/*
 * Holds the analytics and remote-settings services of the current app context and hands them out
 * by reference. InstallDesktop sets both from files on disk; the accessors create in-memory ones
 * on first use if a slot is empty. The user's on/off choice lives in the preferences, and is
 * passed to the analytics service at installation and on each change.
 */
#include "services/analytics/AnalyticsServices.h"

#include "engine/core/AppContext.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Resources.h"
#include "engine/platform/InMemoryAnalyticsService.h"
#include "engine/platform/InMemoryRemoteSettingsService.h"
#include "engine/platform/LocalAnalyticsService.h"
#include "engine/platform/LocalRemoteSettingsService.h"

#include <cstdlib>

namespace tintora {

AnalyticsServices& AnalyticsServices::Current() {
    return AppContext::Current().Slot<AnalyticsServices>();
}

// The reference is certain to stay valid only until `analytics` is replaced, as InstallDesktop
// does, so fetch it again rather than keep it.
IAnalyticsService& AnalyticsServices::Analytics() {
    if (!analytics) {
        Log::Warning("Analytics: no analytics service installed, events are kept in memory");
        analytics = std::make_shared<InMemoryAnalyticsService>();
    }
    return *analytics;
}

IRemoteSettingsService& AnalyticsServices::RemoteSettings() {
    if (!remoteSettings) {
        Log::Warning("Analytics: no remote-settings service installed, using an empty one");
        remoteSettings = std::make_shared<InMemoryRemoteSettingsService>();
    }
    return *remoteSettings;
}

std::string AnalyticsServices::RemoteSettingsPath(const std::string& explicitPath) {
    if (!explicitPath.empty())
        return explicitPath;
    // A variable that is set but empty counts as not set, and the bundled file is used.
    if (const char* env = std::getenv("TINTORA_REMOTE_SETTINGS"); env && *env)
        return env;
    return AppContext::Current().GetResources().Find("Services/RemoteSettings", {".json"});
}

void AnalyticsServices::InstallDesktop(const std::string& remoteSettingsPath) {
    auto& s = Current();
    const std::string& folder = AppContext::Current().DataFolder();
    s.analytics = std::make_shared<LocalAnalyticsService>(
        folder.empty() ? std::string() : FileUtil::Join(folder, "analytics.jsonl"));
    // Applies the stored choice right after creation, before any caller can send an event to the
    // new service.
    s.analytics->SetEnabled(IsEnabled());
    s.remoteSettings = std::make_shared<LocalRemoteSettingsService>(RemoteSettingsPath(remoteSettingsPath));
}

bool AnalyticsServices::IsEnabled() {
    // The default of 1 means analytics are on until the user decides; any stored value but 0 also
    // counts as on.
    return AppContext::Current().Prefs().GetInt(EnabledKey, 1) != 0;
}

void AnalyticsServices::SetEnabled(bool on) {
    // Storing the choice makes it last for the next InstallDesktop, while the call below applies
    // it to the running service, creating the in-memory one if none is installed.
    AppContext::Current().Prefs().SetInt(EnabledKey, on ? 1 : 0);
    Current().Analytics().SetEnabled(on);
    Log::Info(std::string("Analytics turned ") + (on ? "on" : "off"));
}

} // namespace tintora
