#include "screens/game/PaintingShortcuts.h"

#include "engine/core/Input.h"

#include <Qt>

namespace tintora {

namespace {
PaintingShortcut Of(const KeyPress& press) {
    if (press.Has(ControlModifier)) {
        if (press.key == Qt::Key_Z)
            return press.Has(ShiftModifier) ? PaintingShortcut::Redo : PaintingShortcut::Undo;
        if (press.key == Qt::Key_Y)
            return PaintingShortcut::Redo;
        return PaintingShortcut::None;
    }
    if (press.key == Qt::Key_Plus || press.key == Qt::Key_Equal)
        return PaintingShortcut::ZoomIn;
    if (press.key == Qt::Key_Minus)
        return PaintingShortcut::ZoomOut;
    return PaintingShortcut::None;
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
