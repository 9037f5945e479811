#pragma once
// DesktopNotifier: shows a notification through the freedesktop notification service on the
// session bus (org.freedesktop.Notifications). Each one carries the default action, so a
// click on it comes back as ActionInvoked and is raised as OnActivated. Without a session
// bus or a service the notifier says so and Show returns false. The engine names no
// application: the caller hands in its name, icon and desktop entry. Show waits for the
// service's answer for at most a few seconds. Main thread only.

#include "engine/platform/INotifier.h"

#include <memory>
#include <set>
#include <string>

namespace tintora {

class DesktopNotificationActions;

struct DesktopNotifierSettings {
    // The application's name as the desktop shows it beside each notification.
    std::string applicationName;
    // A theme icon name or an absolute image path; empty for the desktop's default. A
    // notification's own large icon, when it names one, is used instead.
    std::string icon;
    // The application's desktop entry, without ".desktop", so that the desktop can start the
    // application when a notification is clicked while it is not running; empty for none.
    std::string desktopEntry;
};

class DesktopNotifier final : public INotifier {
public:
    explicit DesktopNotifier(DesktopNotifierSettings settings);
    ~DesktopNotifier() override;

    bool Show(const LocalNotification& notification) override;
    // True when the session bus has a notification service.
    static bool Available();

    const DesktopNotifierSettings& Settings() const { return settings; }

private:
    void OnAction(unsigned id);

    DesktopNotifierSettings settings;
    std::unique_ptr<DesktopNotificationActions> actions;
    std::set<unsigned> shown;
};

} // namespace tintora
