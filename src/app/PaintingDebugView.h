#pragma once
// `tintora --paint-debug NAME`: the real painting scene on the catalogue picture NAME (its
// textureName), with a plain default brush and region masking on, in a bare window — to look
// at masking as a user would. Keys: Z undo, Y redo, B bucket-sized stamp on the next tap,
// Escape quits. Not a screen of the product.

#include <string>

namespace tintora {

// True when `name` looks like a catalogue key rather than a file path.
bool IsCataloguePictureName(const std::string& name);
// Runs the view until its window closes (makes the QApplication); the exit code.
int RunPaintingDebugView(int argc, char** argv, const std::string& textureName, const std::string& dataFolder);

} // namespace tintora
