/*
 * Minimises the window it was given, or else the focused one, or else the first visible top-level
 * window.
 */
#include "engine/platform/DesktopSendToBack.h"

#include <QGuiApplication>

namespace tintora {

bool DesktopSendToBack::MoveTaskToBack(std::string* error) {
    // The pointer turns null when its window is destroyed, so a closed window leads to the
    // fallback as well.
    QWindow* target = window.data();
    if (!target && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        target = QGuiApplication::focusWindow();
        if (!target) {
            const auto windows = QGuiApplication::topLevelWindows();
            for (QWindow* w : windows) {
                if (w->isVisible()) {
                    target = w;
                    break;
                }
            }
        }
    }
    if (!target) {
        if (error)
            *error = "no window to send to the back";
        return false;
    }
    target->showMinimized();
    return true;
}

} // namespace tintora
