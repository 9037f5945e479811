#include "engine/platform/DesktopNotifier.h"

#include "engine/core/Log.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QVariantMap>

namespace tintora {

namespace {
constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
} // namespace

bool DesktopNotifier::Available() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(kService).value();
}

bool DesktopNotifier::Show(const LocalNotification& n) {
    if (!Available())
        return false;
    QDBusInterface iface(kService, kPath, kService, QDBusConnection::sessionBus());
    QVariantMap hints;
    hints["urgency"] = QVariant::fromValue<uchar>(1);
    const QDBusReply<uint> reply =
        iface.call("Notify", QString("Tintora"), uint(0), QString::fromStdString(n.largeIcon), QString::fromStdString(n.title),
                   QString::fromStdString(n.text), QStringList(), hints, int(-1));
    if (!reply.isValid()) {
        Log::Warning("Desktop notification failed: " + reply.error().message().toStdString());
        return false;
    }
    return true;
}

} // namespace tintora
