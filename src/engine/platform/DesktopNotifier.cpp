/*
 * Sends notifications over the session bus and remembers the ids the service returns. A click
 * comes back through the action listener, which passes on default actions, and is raised as
 * OnActivated when its id is among those remembered. Show blocks while it waits for the id, since
 * without it a later click could not be matched.
 */
#include "engine/platform/DesktopNotifier.h"

#include "engine/core/Log.h"
#include "engine/platform/DesktopNotificationActions.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QVariantMap>

namespace tintora {

namespace {
constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kDefaultAction = "default";
// Upper limit on how long Show can hold up the main thread waiting for the service to reply.
constexpr int kAnswerTimeoutMs = 5000;
} // namespace

DesktopNotifier::DesktopNotifier(DesktopNotifierSettings notifierSettings)
    : settings(std::move(notifierSettings)),
      actions(std::make_unique<DesktopNotificationActions>([this](unsigned id, const QString& key) {
          if (key == QLatin1String(kDefaultAction))
              OnAction(id);
      })) {}

// Defined here because destroying the unique_ptr needs the complete DesktopNotificationActions
// type, which the header just declares.
DesktopNotifier::~DesktopNotifier() = default;

bool DesktopNotifier::Available() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(kService).value();
}

bool DesktopNotifier::Show(const LocalNotification& n) {
    if (!Available())
        return false;
    QVariantMap hints;
    // The notification specification wants this hint as a byte, where 1 is normal urgency; a plain
    // int would travel as another D-Bus type.
    hints["urgency"] = QVariant::fromValue<uchar>(1);
    if (!settings.desktopEntry.empty())
        hints["desktop-entry"] = QString::fromStdString(settings.desktopEntry);
    const std::string& icon = n.largeIcon.empty() ? settings.icon : n.largeIcon;
    // The default action is what a click on the notification itself invokes; its label is
    // rarely shown, so the application's name serves.
    const QStringList actionList{QLatin1String(kDefaultAction),
                                 QString::fromStdString(settings.applicationName)};
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
    // Order and types must match the Notify signature. The 0 means that no earlier notification is
    // replaced, and -1 leaves the display time to the service.
    call << QString::fromStdString(settings.applicationName) << uint(0) << QString::fromStdString(icon)
         << QString::fromStdString(n.title) << QString::fromStdString(n.text) << actionList << hints
         << int(-1);
    const QDBusReply<uint> reply = QDBusConnection::sessionBus().call(call, QDBus::Block, kAnswerTimeoutMs);
    if (!reply.isValid()) {
        Log::Warning("Desktop notification failed: " + reply.error().message().toStdString());
        return false;
    }
    shown.insert(reply.value());
    return true;
}

void DesktopNotifier::OnAction(unsigned id) {
    // The signal also arrives for other programs' notifications, whose ids are not in the set.
    // Erasing the id makes one notification raise the event at most once.
    if (shown.erase(id))
        OnActivated.Raise();
}

} // namespace tintora
