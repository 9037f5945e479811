#pragma once
// WindowToFront: brings the app's window in front of the others and gives it the keyboard,
// restoring it first when it was minimised (a click on one of the app's notifications does
// this). Main thread only.

class QWidget;

namespace tintora {

struct WindowToFront {
    static void Bring(QWidget& window);
};

} // namespace tintora
