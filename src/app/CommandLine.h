#pragma once
// The command line of the `tintora` binary. Parsing only: no side effects.

#include <optional>
#include <string>
#include <vector>

namespace tintora {

struct CommandLine {
    bool help = false;
    bool version = false;
    std::string dataDir;
    std::string galleryDir;
    std::optional<std::string> demoDir;
    bool paintDebug = false;
    std::string paintDebugPicture;
    std::vector<std::string> regionFiles;
    bool regions = false;
    std::optional<int> regionGap; // --gap PX (with --regions or --paint-debug)
    std::string regionMap;        // --map OUT.png
    // --import FILE [--kind lineart|photo] [--detail N] --output OUT.png
    std::string importFile;
    std::optional<std::string> importKind;
    std::optional<int> importDetail;
    std::string importOutput;
    std::string timelapsePicture; // --timelapse PICTURE
    std::string timelapseOutput;  // --output OUT.mp4
    bool noAds = false;
    std::optional<double> loadingSeconds;
    bool deliverReminders = false;
    // --analytics on|off: the analytics setting, kept for later runs like the switch in
    // Settings; unset leaves the setting as it is.
    std::optional<bool> analytics;

    // Parses argv (without the program name). On a usage error returns false and sets *error.
    static bool Parse(const std::vector<std::string>& args, CommandLine& out, std::string* error);
    static std::string Usage();
};

} // namespace tintora
