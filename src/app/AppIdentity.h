#pragma once
// AppIdentity: how the app names itself to the desktop's services and to the engine: its
// name, the reverse-DNS id its desktop entry, icon and metainfo are installed under, its log
// file, and the environment variable that adds asset roots.

#include "engine/core/AppContext.h"
#include "engine/core/Resources.h"
#include "engine/platform/DesktopNotifier.h"
#include "engine/platform/SystemdUserTimer.h"

#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <cstdlib>
#include <string>
#include <vector>

#ifndef TINTORA_APP_ID
#define TINTORA_APP_ID "org.tintora.Tintora"
#endif

namespace tintora {

struct AppIdentity {
    static constexpr const char* Name = "Tintora";
    static constexpr const char* Id = TINTORA_APP_ID;
    // The log is "<data folder>/logs/tintora.log".
    static constexpr const char* LogName = "tintora";
    // Colon-separated asset roots searched before the installed and built-in ones.
    static constexpr const char* AssetsVariable = "TINTORA_ASSETS";

    // The asset roots the environment adds (TINTORA_ASSETS), in its order.
    static std::vector<std::string> ResourceRoots() {
        std::vector<std::string> roots;
        if (const char* env = std::getenv(AssetsVariable)) {
            for (const QString& part : QString::fromUtf8(env).split(':', Qt::SkipEmptyParts))
                roots.push_back(part.toStdString());
        }
        return roots;
    }

    // The app context of a run of the app on `dataFolder`.
    static AppContextOptions Context(const std::string& dataFolder, const std::string& galleryFolder = {}) {
        return {.dataFolder = dataFolder,
                .galleryFolder = galleryFolder,
                .resourceRoots = ResourceRoots(),
                .logName = LogName};
    }

    // The notifier's settings for the reminders: the icon as a file of the app's own
    // resources (a build run from its tree has no theme icon installed), and the desktop
    // entry that lets a click start the app when it is not running.
    static DesktopNotifierSettings Notifier() {
        const std::string icon = Resources(ResourceRoots()).Find("App/Icon_128", {".png"});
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
