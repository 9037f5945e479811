#pragma once
// The import command (`tintora --import FILE [--kind lineart|photo] [--detail N] --output
// OUT.png`): makes the outline of FILE as the app's import does and writes it, crash-safe, as
// a PNG (black lines on transparency, the catalogue's size). Prints one line
//     OUT.png: KIND, WIDTHxHEIGHT[, N regions]
// Returns 0 when written, 1 when FILE cannot be imported or OUT.png not written (said on
// `err`; nothing is written then). Needs a Qt GUI application (vector pictures draw text).

#include "import/ImportOptions.h"

#include <iosfwd>
#include <string>

namespace tintora {

int RunImportCommand(const std::string& file, const ImportOptions& options, const std::string& output,
                     std::ostream& out, std::ostream& err);

} // namespace tintora
