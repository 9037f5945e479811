/*
 * Restores a minimised window without dropping its other states, then shows, raises and activates
 * it.
 */
#include "app/WindowToFront.h"

#include <QWidget>

namespace tintora {

void WindowToFront::Bring(QWidget& window) {
    if (window.isMinimized())
        window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace tintora
