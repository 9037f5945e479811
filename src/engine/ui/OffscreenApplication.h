#pragma once
// For tests and tools that build widgets without a main(): makes the process's
// QApplication on first use (kept until the process ends) and returns it. Set
// QT_QPA_PLATFORM=offscreen (the test runner does) to run without a display.

class QApplication;

namespace tintora {

struct OffscreenApplication {
    static QApplication& Ensure();
};

} // namespace tintora
