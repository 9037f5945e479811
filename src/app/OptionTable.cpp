/*
 * Holds the user-facing text about the options as constant data. CommandLine::Usage prints the
 * summary, then the options in the order listed, then the exit codes. The limits quoted in the
 * descriptions are typed by hand: 0 to 16 for --gap and 30 to 600 for --detail repeat the checks
 * in CommandLine::Parse, so change both together.
 */
#include "app/OptionTable.h"

namespace tintora {

const char* OptionTable::Summary() {
    return "A colouring book: pick a picture, paint it, keep your works.";
}

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. In each entry an empty argument means that the flag stands alone, and square brackets
// mark a value that may be left out. Usage prints each description string on a line of its own and
// adds the padding and the newline itself, so the strings are wrapped by hand and carry neither.
const std::vector<OptionHelp>& OptionTable::Options() {
    static const std::vector<OptionHelp> options = {
        {"--help", "", {"show this help and exit"}},
        {"--version", "", {"print \"tintora\" and the version, and exit"}},
        {"--data-dir",
         "DIR",
         {"persistent data folder (default: $TINTORA_DATA_DIR, else the",
          "per-user application data folder)"}},
        {"--gallery-dir",
         "DIR",
         {"gallery folder for saved pictures (default: $TINTORA_GALLERY_DIR,",
          "else Pictures, album \"Tintora\")"}},
        {"--demo",
         "DIR",
         {"run the scripted tour and write screenshots DIR/NN-name.png, then",
          "exit; works without a display"}},
        {"--paint-debug", "[PICTURE]", {"a bare painting view for looking at strokes and masking"}},
        {"--regions",
         "FILE...",
         {"print the region count of each outline picture, gaps in the",
          "lines closed at the default width"}},
        {"--gap",
         "PX",
         {"with --regions or --paint-debug: close gaps up to PX pixels",
          "(0 to 16; 0 takes the regions exactly as the lines close them)"}},
        {"--map",
         "OUT.png",
         {"with --regions and one FILE: write its region map as a 16-bit",
          "greyscale PNG (0 on lines, the region id elsewhere)"}},
        {"--import",
         "FILE",
         {"make an outline picture of FILE (PNG, JPEG, WebP, BMP, TIFF, SVG)",
          "as \"Add your picture\" does, write it to --output, and exit"}},
        {"--kind", "lineart|photo", {"with --import: the kind of picture (default: guessed)"}},
        {"--detail", "N", {"with --import of a photo: about N regions (30 to 600, default 150)"}},
        {"--output",
         "FILE",
         {"with --import: where the outline goes (a PNG); with --timelapse: the",
          "video file to write (an MP4)"}},
        {"--timelapse",
         "PICTURE",
         {"with --output: write the time-lapse video of the painting of",
          "catalogue picture PICTURE (an MP4, H.264, 30 frames a second) and",
          "exit; 1 when it has no usable recording"}},
        {"--no-ads", "", {"start with ads off"}},
        {"--loading-seconds", "S", {"length of the loading screen in seconds (default 8)"}},
        {"--deliver-reminders", "", {"show the reminders that are due and exit"}},
        {"--analytics",
         "on|off",
         {"record analytics events or not, from this run on (kept, like", "the switch in Settings)"}},
    };
    return options;
}

// DemoTour::Run and RunPaintingDebugView return 1 on failure in keeping with this text. It has no
// newline at its end because Usage adds one.
const char* OptionTable::ExitCodes() {
    return "Exit codes: 0 success, 1 failure, 2 bad usage.";
}

} // namespace tintora
