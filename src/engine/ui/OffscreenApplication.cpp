#include "engine/ui/OffscreenApplication.h"

#include <QApplication>

namespace tintora {

QApplication& OffscreenApplication::Ensure() {
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *app;
    // QApplication keeps references to argc and argv for its whole life.
    static int argc = 1;
    // A program name of its own: a test or tool is not the app, and must not pass for it
    // (Qt derives the application name, and with it the standard folders, from argv[0]).
    static char name[] = "offscreen";
    static char* argv[] = {name, nullptr};
    // Deliberately kept for the whole process: destroying a QApplication during static
    // destruction, after Qt's own teardown has begun, crashes.
    static QApplication* const app = new QApplication(argc, argv);
    return *app;
}

} // namespace tintora
