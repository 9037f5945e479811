#pragma once
// PaintingShortcuts: the desktop keys of the painting screen, read from this frame's key
// presses — Ctrl+Z undo; Ctrl+Shift+Z and Ctrl+Y redo; + (or =) and - zoom in and out, 0
// fits the picture (with or without Ctrl, as other painting apps take them); [ and ] turn
// it counter-clockwise and clockwise.
// Each press counts once, with the modifiers its own event carried, so a chord typed
// within one frame (Ctrl let go together with Z) still counts, and two presses in one
// frame give two shortcuts. Main thread only.

#include <vector>

namespace tintora {

class Input;

enum class PaintingShortcut { None, Undo, Redo, ZoomIn, ZoomOut, Fit, TurnLeft, TurnRight };

struct PaintingShortcuts {
    // This frame's shortcuts, in the order their keys went down.
    static std::vector<PaintingShortcut> Read(const Input& input);
};

} // namespace tintora
