#pragma once

#include "IUrlOpener.h"

// Opens addresses through the desktop's URL handler. Needs a QGuiApplication on the main thread
// with a display; without one, opens nothing and returns false.
class DesktopUrlOpener : public IUrlOpener {
public:
    bool Open(const QUrl& url) override;

    // Whether this process has a desktop to open a page on: a QGuiApplication on a platform with
    // a display (not the offscreen or minimal stand-ins).
    static bool HasDesktop();
    // Before the application is made: the platforms to try, the displays the environment names
    // and then the offscreen stand-in, so that a display that cannot be reached does not abort
    // the process. Leaves a platform the user chose alone. False when the environment names
    // neither a display nor a platform: no desktop to make a QGuiApplication for.
    static bool PreferReachablePlatform();
};
