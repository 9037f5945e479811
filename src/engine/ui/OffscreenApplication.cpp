#include "engine/ui/OffscreenApplication.h"

#include <QApplication>

namespace tintora {

QApplication& OffscreenApplication::Ensure() {
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *app;
    // QApplication keeps references to argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "tintora";
    static char* argv[] = {name, nullptr};
    // Deliberately kept for the whole process: destroying a QApplication during static
    // destruction, after Qt's own teardown has begun, crashes.
    static QApplication* const app = new QApplication(argc, argv);
    return *app;
}

} // namespace tintora
