/*
 * Runs one export and turns its result into a line of output and an exit code; failure text goes
 * to stderr, the summary to stdout.
 */
#include "video/TimelapseCommand.h"

#include "video/TimelapseExport.h"

#include <iostream>

namespace tintora {

int RunTimelapseCommand(const std::string& dataFolder, const std::string& picture,
                        const std::string& output) {
    const TimelapseExportResult r =
        TimelapseExport::Run({.dataFolder = dataFolder, .picture = picture, .output = output});
    if (r.outcome != TimelapseExportResult::Outcome::Done) {
        std::cerr << "tintora: " << r.message << "\n";
        return 1;
    }
    // Dividing by 30 frames a second gives the length: 450 frames print as 15 s.
    std::cout << "tintora: wrote " << output << " (" << r.frames << " frames, " << r.width << " x "
              << r.height << ", " << r.frames / 30.0 << " s)\n";
    return 0;
}

} // namespace tintora
