#pragma once
// TestDrop: a test hook for the end-to-end journey, which cannot drag a file with the X tools
// it drives the window with. When TINTORA_TEST_DROP names a file, the window receives, once the
// home screen is up, the same drag-enter and drop events a file manager's drop delivers (a
// file URL in the drop's data), through Qt's own event dispatch. Without the variable it does
// nothing.

class QWidget;

namespace tintora {

struct TestDrop {
    static void Arm(QWidget& window);
};

} // namespace tintora
