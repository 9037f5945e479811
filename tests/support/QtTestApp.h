#pragma once
// A QApplication for tests that need one (fonts, SVG, widgets). Made once per test
// process, on first use; tests run with the offscreen platform (set by CMake).

#include <QApplication>

namespace tintora::test {

inline QApplication& EnsureQtApp() {
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *existing;
    static int argc = 1;
    static char name[] = "tintora-test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv); // lives for the process
    return *app;
}

} // namespace tintora::test
