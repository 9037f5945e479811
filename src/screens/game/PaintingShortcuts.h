#pragma once
// PaintingShortcuts: the desktop keys of the painting screen, read from this frame's engine
// input — Ctrl+Z undo; Ctrl+Shift+Z and Ctrl+Y redo; + (or =) and - zoom in and out. Keys
// held by themselves do nothing; a key counts in the frame it goes down. Main thread only.

namespace tintora {

class Input;

enum class PaintingShortcut { None, Undo, Redo, ZoomIn, ZoomOut };

struct PaintingShortcuts {
    static PaintingShortcut Read(const Input& input);
};

} // namespace tintora
