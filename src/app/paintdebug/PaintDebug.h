#pragma once
// The painting engine's debug view (`tintora --paint-debug [PICTURE]`): a paint layer the
// size of PICTURE (a PNG or SVG line-art file; a blank 1024 x 768 sheet without one), shown
// under the picture's lines, painted with the mouse or touch. Keys switch the blend mode,
// brush size, colour and pattern, and undo and redo (see PaintDebugKeys).

#include "engine/core/Object.h"

#include <string>

namespace tintora {

class GameObject;

// Builds the scene in the current app context: camera, picture with its layer, brush and
// key handler. Returns the picture object, or empty with *error set when PICTURE cannot be
// read.
Ref<GameObject> BuildPaintDebugScene(const std::string& picture, std::string* error);

// Runs the debug view in a window until it is closed; makes the QApplication. Returns the
// process exit code (2 when the picture cannot be read).
int RunPaintDebug(int argc, char** argv, const std::string& picture);

} // namespace tintora
