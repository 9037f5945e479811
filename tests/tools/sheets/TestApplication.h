#pragma once

#include <QCoreApplication>

// Downloads, the local server and the tool runs need an event loop: one application object
// for the whole test run, made on first use.
inline void EnsureTestApplication() {
    static int argc = 1;
    static char name[] = "tintora_sheets_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}
