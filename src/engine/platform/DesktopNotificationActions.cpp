#include "engine/platform/DesktopNotificationActions.h"

#include <QDBusConnection>

namespace tintora {

DesktopNotificationActions::DesktopNotificationActions(Handler onAction) : handler(std::move(onAction)) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // No sender named: the service's owner may change (a desktop restarts its notification
    // daemon) and the signal still counts only for ids this process showed.
    listening = bus.connect(QString(), QStringLiteral("/org/freedesktop/Notifications"),
                            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("ActionInvoked"),
                            this, SLOT(ActionInvoked(uint, QString)));
}

void DesktopNotificationActions::ActionInvoked(uint id, const QString& actionKey) {
    if (handler)
        handler(id, actionKey);
}

} // namespace tintora
