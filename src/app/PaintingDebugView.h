#pragma once
// `tintora --paint-debug NAME`: the real painting scene on the catalogue picture NAME (its
// textureName), with region masking on and the brush list's real tools, in a bare window — to
// look at masking and strokes as a user would. A quick tray along the bottom (QuickRow)
// picks the colour and the tool (bucket, brush, pencil, eraser); the picture is fitted above
// it. Keys: Z undo, Y redo, B bucket, Escape quits; G, = and - set gap closing (GapControl;
// the window title says what the region map closes). Not a screen of the product.

#include "app/QuickRow.h"
#include "painting/PaintingScene.h"

#include <optional>
#include <string>

namespace tintora {

class MainWindow;

// True when `name` looks like a catalogue key rather than a file path.
bool IsCataloguePictureName(const std::string& name);

struct PaintingDebugView {
    PaintingScene scene;
    QuickRow row;

    // Builds the view in the current context into `window`; empty, with *error set, when the
    // picture cannot be opened.
    // `gap`: the masker's gap width to start with (0: off); the settings' choice when unset.
    static std::optional<PaintingDebugView> Build(MainWindow& window, const std::string& textureName,
                                                  std::string* error, std::optional<int> gap = std::nullopt);
};

// Runs the view until its window closes (makes the QApplication); the exit code.
int RunPaintingDebugView(int argc, char** argv, const std::string& textureName, const std::string& dataFolder,
                         std::optional<int> gap = std::nullopt);

} // namespace tintora
