#include "screens/game/PaintingShortcuts.h"

#include "engine/core/Input.h"

#include <Qt>

namespace tintora {

PaintingShortcut PaintingShortcuts::Read(const Input& input) {
    const bool ctrl = input.GetKey(Qt::Key_Control);
    const bool shift = input.GetKey(Qt::Key_Shift);
    if (ctrl) {
        if (input.GetKeyDown(Qt::Key_Z))
            return shift ? PaintingShortcut::Redo : PaintingShortcut::Undo;
        if (input.GetKeyDown(Qt::Key_Y))
            return PaintingShortcut::Redo;
        return PaintingShortcut::None;
    }
    if (input.GetKeyDown(Qt::Key_Plus) || input.GetKeyDown(Qt::Key_Equal))
        return PaintingShortcut::ZoomIn;
    if (input.GetKeyDown(Qt::Key_Minus))
        return PaintingShortcut::ZoomOut;
    return PaintingShortcut::None;
}

} // namespace tintora
