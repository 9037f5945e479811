#pragma once
// AppIdentity: how the app names itself to the desktop's services: its name, and the
// reverse-DNS id its desktop entry, icon and metainfo are installed under.

#include "engine/core/Resources.h"
#include "engine/platform/DesktopNotifier.h"
#include "engine/platform/SystemdUserTimer.h"

#include <QFileInfo>
#include <QString>
#include <string>

#ifndef TINTORA_APP_ID
#define TINTORA_APP_ID "org.tintora.Tintora"
#endif

namespace tintora {

struct AppIdentity {
    static constexpr const char* Name = "Tintora";
    static constexpr const char* Id = TINTORA_APP_ID;

    // The notifier's settings for the reminders: the icon as a file of the app's own
    // resources (a build run from its tree has no theme icon installed), and the desktop
    // entry that lets a click start the app when it is not running.
    static DesktopNotifierSettings Notifier() {
        const std::string icon = Resources().Find("App/Icon_128", {".png"});
        return {.applicationName = Name, .icon = icon.empty() ? std::string(Id) : icon, .desktopEntry = Id};
    }

    // The packaged user timer that runs --deliver-reminders for one data folder (the
    // template instance is the folder; see packaging/tintora-reminders@.timer).
    static std::string RemindersTimer(const std::string& dataFolder) {
        const QString absolute = QFileInfo(QString::fromStdString(dataFolder)).absoluteFilePath();
        return SystemdUserTimer::InstanceFor("tintora-reminders@", absolute.toStdString(), ".timer");
    }
};

} // namespace tintora
