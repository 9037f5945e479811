#pragma once
// SystemdUserTimer: a background timer that is a systemd user unit, switched with
// `systemctl --user` (an argument list, never a shell). The caller names the unit, as a
// template instance when the unit serves one of several folders. Each call waits for
// systemctl for at most a few seconds. Main thread only.

#include "engine/platform/IBackgroundTimer.h"

#include <QStringList>
#include <string>

namespace tintora {

class SystemdUserTimer final : public IBackgroundTimer {
public:
    explicit SystemdUserTimer(std::string unitName) : unit(std::move(unitName)) {}

    bool IsEnabled() override;
    BackgroundTimerResult SetEnabled(bool on) override;
    const std::string& Unit() const { return unit; }

    // "<prefix><escaped path><suffix>": a template instance for a folder, with the path
    // escaped as systemd-escape --path does ("/home/a b/x" -> "home-a\x20b-x").
    static std::string InstanceFor(const std::string& prefix, const std::string& path,
                                   const std::string& suffix);
    static std::string EscapePath(const std::string& path);

private:
    struct Run {
        bool started = false;
        int exitCode = -1;
        std::string output;
        std::string error;
    };
    static Run Systemctl(const QStringList& arguments);

    std::string unit;
};

} // namespace tintora
