#pragma once
// DesktopScreenSaverInhibitor: asks the desktop session's screen saver service
// (org.freedesktop.ScreenSaver on the session D-Bus) to stay off, and lets it go on Release
// or destruction. The call is asynchronous: the main thread never waits for the bus. With
// no session bus, or a service that refuses, the reason is logged and the run goes on.

#include "engine/platform/IScreenSaverInhibitor.h"

#include <cstdint>
#include <memory>

class QDBusPendingCallWatcher;

namespace tintora {

class DesktopScreenSaverInhibitor final : public IScreenSaverInhibitor {
public:
    DesktopScreenSaverInhibitor();
    ~DesktopScreenSaverInhibitor() override;

    void Inhibit(const std::string& applicationName, const std::string& reason) override;
    void Release() override;
    bool IsRequested() const override { return requested; }

private:
    void OnReply(QDBusPendingCallWatcher* watcher);
    void SendRelease();

    bool requested = false;
    std::uint32_t cookie = 0;
    bool hasCookie = false;
    std::unique_ptr<QDBusPendingCallWatcher> pending;
};

} // namespace tintora
