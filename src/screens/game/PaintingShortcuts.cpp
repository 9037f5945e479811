/*
 * Turns the frame's key presses into painting commands: Read passes each press to Of, which
 * settles the Ctrl chords and the turn keys and leaves the rest to ViewKey; presses that yield
 * None are dropped.
 */
#include "screens/game/PaintingShortcuts.h"

#include "engine/core/Input.h"

#include <Qt>

namespace tintora {

namespace {
// The view's keys, the same with Ctrl held or not.
PaintingShortcut ViewKey(int key) {
    switch (key) {
    case Qt::Key_Plus:
    // On a US keyboard + is Shift with =, so accepting = lets that key zoom in without Shift.
    case Qt::Key_Equal:
        return PaintingShortcut::ZoomIn;
    case Qt::Key_Minus:
        return PaintingShortcut::ZoomOut;
    case Qt::Key_0:
        return PaintingShortcut::Fit;
    default:
        return PaintingShortcut::None;
    }
}

PaintingShortcut Of(const KeyPress& press) {
    if (press.Has(ControlModifier)) {
        if (press.key == Qt::Key_Z)
            return press.Has(ShiftModifier) ? PaintingShortcut::Redo : PaintingShortcut::Undo;
        if (press.key == Qt::Key_Y)
            return PaintingShortcut::Redo;
        // Returning here keeps Ctrl+[ and Ctrl+] from turning the picture, while Ctrl with a view
        // key still works.
        return ViewKey(press.key);
    }
    if (press.key == Qt::Key_BracketLeft)
        return PaintingShortcut::TurnLeft;
    if (press.key == Qt::Key_BracketRight)
        return PaintingShortcut::TurnRight;
    return ViewKey(press.key);
}
} // namespace

std::vector<PaintingShortcut> PaintingShortcuts::Read(const Input& input) {
    std::vector<PaintingShortcut> shortcuts;
    for (const KeyPress& press : input.KeyPresses()) {
        if (const PaintingShortcut s = Of(press); s != PaintingShortcut::None)
            shortcuts.push_back(s);
    }
    return shortcuts;
}

} // namespace tintora
