#pragma once
// AnalyticsServices: the analytics and remote-settings services of this app context. The
// app installs the desktop ones with InstallDesktop; tests install in-memory ones. When
// nothing was installed the first use makes in-memory ones (and says so in the log).
// Main thread only.

#include "engine/platform/IAnalyticsService.h"
#include "engine/platform/IRemoteSettingsService.h"

#include <memory>
#include <string>

namespace tintora {

struct AnalyticsServices {
    std::shared_ptr<IAnalyticsService> analytics;
    std::shared_ptr<IRemoteSettingsService> remoteSettings;

    static AnalyticsServices& Current();
    IAnalyticsService& Analytics();
    IRemoteSettingsService& RemoteSettings();

    // The analytics log "<data folder>/analytics.jsonl" and remote settings read from
    // `remoteSettingsPath`, else the file named by TINTORA_REMOTE_SETTINGS, else the
    // bundled "Services/RemoteSettings.json". The log is written only while analytics are on.
    static void InstallDesktop(const std::string& remoteSettingsPath = {});

    // The user's analytics setting, kept in the preference store under EnabledKey (on when
    // never set). Turning it off stops every analytics write at once; the remote settings
    // are still read.
    static constexpr const char* EnabledKey = "IsAnalyticsOn";
    static bool IsEnabled();
    static void SetEnabled(bool on);
    static std::string RemoteSettingsPath(const std::string& explicitPath);
};

} // namespace tintora
