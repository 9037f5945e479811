#pragma once
// DesktopSendToBack: on the desktop, sending the app to the back minimises its window. The
// window is the one given, else the application's focused or first top-level window; the
// request fails when there is none. The window manager decides what a minimised window
// looks like (under a bare X server it may stay on screen); the app keeps running and gets
// its pause notification when the window is hidden. Main thread only.

#include "engine/platform/ISendToBack.h"

#include <QPointer>
#include <QWindow>

namespace tintora {

class DesktopSendToBack final : public ISendToBack {
public:
    explicit DesktopSendToBack(QWindow* target = nullptr) : window(target) {}

    bool MoveTaskToBack(std::string* error) override;

private:
    QPointer<QWindow> window;
};

} // namespace tintora
