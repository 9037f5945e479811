#pragma once

#include "IUrlOpener.h"

// Opens addresses through the desktop's URL handler. Needs a QGuiApplication on the main thread.
class DesktopUrlOpener : public IUrlOpener {
public:
    bool Open(const QUrl& url) override;
};
