/*
 * Opens a URL only when the running application has a real display, and helps choose a Qt platform
 * before that application exists.
 */
#include "DesktopUrlOpener.h"

#include <QDesktopServices>
#include <QGuiApplication>

namespace {

const char* const kPlatformVariable = "QT_QPA_PLATFORM";

} // namespace

bool DesktopUrlOpener::Open(const QUrl& url) {
    return HasDesktop() && QDesktopServices::openUrl(url);
}

bool DesktopUrlOpener::HasDesktop() {
    // A plain QCoreApplication, or none at all, fails the cast, so platformName() is not asked.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return false;
    }
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

bool DesktopUrlOpener::PreferReachablePlatform() {
    if (!qEnvironmentVariableIsEmpty(kPlatformVariable)) {
        return true;
    }
    QByteArray platforms;
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        platforms += "wayland;";
    }
    if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
        platforms += "xcb;";
    }
    if (platforms.isEmpty()) {
        return false;
    }
    // Qt tries the names in order: with both displays set the value is "wayland;xcb;offscreen".
    qputenv(kPlatformVariable, platforms + "offscreen");
    return true;
}
