/*
 * Holds the screen saver off with a cookie that the service returns asynchronously and that must
 * be sent back to end the hold. What the caller wants and whether a cookie is held are tracked
 * separately, because Release can come before the reply. In that case the reply handler gives the
 * cookie back as soon as it arrives.
 */
#include "engine/platform/DesktopScreenSaverInhibitor.h"

#include "engine/core/Log.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QObject>

namespace tintora {

namespace {
const char* const kService = "org.freedesktop.ScreenSaver";
const char* const kPath = "/org/freedesktop/ScreenSaver";
const char* const kInterface = "org.freedesktop.ScreenSaver";
} // namespace

DesktopScreenSaverInhibitor::DesktopScreenSaverInhibitor() = default;

DesktopScreenSaverInhibitor::~DesktopScreenSaverInhibitor() {
    // Dropping the watcher first disconnects its handler, which would otherwise call into a
    // destroyed object when the reply came.
    pending.reset();
    if (hasCookie)
        SendRelease();
}

void DesktopScreenSaverInhibitor::Inhibit(const std::string& applicationName, const std::string& reason) {
    if (requested)
        return;
    // Set before the outcome is known and kept even when there is no bus or the service refuses,
    // so further calls do nothing until Release.
    requested = true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        Log::Warning("Screen saver: no session bus, the screen may sleep during the run");
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Inhibit"));
    call << QString::fromStdString(applicationName) << QString::fromStdString(reason);
    pending = std::make_unique<QDBusPendingCallWatcher>(bus.asyncCall(call, 5000));
    QObject::connect(pending.get(), &QDBusPendingCallWatcher::finished,
                     [this](QDBusPendingCallWatcher* watcher) { OnReply(watcher); });
}

void DesktopScreenSaverInhibitor::OnReply(QDBusPendingCallWatcher* watcher) {
    QDBusPendingReply<uint> reply = *watcher;
    if (reply.isError()) {
        Log::Warning("Screen saver: inhibit refused (" + reply.error().message().toStdString() +
                     "), the screen may sleep during the run");
    } else {
        cookie = reply.value();
        hasCookie = true;
        // Release was called while the reply was under way and had no cookie to send, so the hold
        // is ended now.
        if (!requested)
            SendRelease();
    }
    // The watcher is done; free it outside its own signal.
    if (pending.get() == watcher)
        pending.release()->deleteLater();
}

void DesktopScreenSaverInhibitor::Release() {
    // Cleared even without a cookie, since OnReply reads it to decide whether to keep the one it
    // receives.
    requested = false;
    if (hasCookie)
        SendRelease();
}

void DesktopScreenSaverInhibitor::SendRelease() {
    // Cleared before sending, so the same cookie is not returned twice, for example by Release and
    // then the destructor.
    hasCookie = false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("UnInhibit"));
    call << cookie;
    // No reply is awaited, which also keeps the destructor from stalling on a slow service.
    bus.call(call, QDBus::NoBlock);
}

} // namespace tintora
