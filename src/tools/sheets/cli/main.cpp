#include "SheetsCommand.h"

#include "engine/core/AppContext.h"
#include "tools/sheets/DesktopUrlOpener.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char* argv[]) {
    // Only opening a page in the browser needs the desktop; a plain import must also run where
    // there is no display.
    bool needsDesktop = false;
    for (int i = 1; i < argc; ++i) {
        needsDesktop = needsDesktop || std::strcmp(argv[i], "--open") == 0;
    }
    // Without a display Qt would abort; this way --open fails and says why.
    needsDesktop = needsDesktop && DesktopUrlOpener::PreferReachablePlatform();
    std::unique_ptr<QCoreApplication> app = needsDesktop ? std::make_unique<QGuiApplication>(argc, argv)
                                                         : std::make_unique<QCoreApplication>(argc, argv);
    // Records refer to images through the app context (resource paths in the asset form).
    tintora::AppContext context({.logToStderr = false});
    QTextStream out(stdout);
    QTextStream err(stderr);
    return SheetsCommand::Run(app->arguments().mid(1), out, err);
}
