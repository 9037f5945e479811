#include "app/CommandLine.h"

#include <cstdlib>

namespace tintora {

std::string CommandLine::Usage() {
    return "Usage: tintora [options]\n"
           "\n"
           "A colouring book: pick a picture, paint it, keep your works.\n"
           "\n"
           "Options:\n"
           "  --help                   show this help and exit\n"
           "  --version                print \"tintora\" and the version, and exit\n"
           "  --data-dir DIR           persistent data folder (default: $TINTORA_DATA_DIR, else the\n"
           "                           per-user application data folder)\n"
           "  --gallery-dir DIR        gallery folder for saved pictures (default: $TINTORA_GALLERY_DIR,\n"
           "                           else Pictures, album \"Tintora\")\n"
           "  --demo DIR               run the scripted tour and write screenshots DIR/NN-name.png, then\n"
           "                           exit; works without a display\n"
           "  --paint-debug [PICTURE]  a bare painting view for looking at strokes and masking\n"
           "  --regions FILE...        print the region count of each outline picture, gaps in the\n"
           "                           lines closed at the default width\n"
           "  --gap PX                 with --regions or --paint-debug: close gaps up to PX pixels\n"
           "                           (0 to 16; 0 takes the regions exactly as the lines close them)\n"
           "  --map OUT.png            with --regions and one FILE: write its region map as a 16-bit\n"
           "                           greyscale PNG (0 on lines, the region id elsewhere)\n"
           "  --no-ads                 start with ads off\n"
           "  --loading-seconds S      length of the loading screen in seconds (default 8)\n"
           "  --deliver-reminders      show the reminders that are due and exit\n"
           "  --analytics on|off       record analytics events or not, from this run on (kept, like\n"
           "                           the switch in Settings)\n"
           "\n"
           "Exit codes: 0 success, 1 failure, 2 bad usage.\n";
}

bool CommandLine::Parse(const std::vector<std::string>& args, CommandLine& out, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error)
            *error = why;
        return false;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& target) {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0)
                return fail(a + " needs a value");
            target = args[++i];
            return true;
        };
        if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--version") {
            out.version = true;
        } else if (a == "--data-dir") {
            if (!value(out.dataDir))
                return false;
        } else if (a == "--gallery-dir") {
            if (!value(out.galleryDir))
                return false;
        } else if (a == "--demo") {
            std::string dir;
            if (!value(dir))
                return false;
            out.demoDir = dir;
        } else if (a == "--paint-debug") {
            out.paintDebug = true;
            if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0)
                out.paintDebugPicture = args[++i];
        } else if (a == "--regions") {
            out.regions = true;
        } else if (out.regions && a.rfind("--", 0) != 0) {
            out.regionFiles.push_back(a);
        } else if (a == "--gap") {
            std::string text;
            if (!value(text))
                return false;
            char* end = nullptr;
            const long px = std::strtol(text.c_str(), &end, 10);
            if (end == text.c_str() || *end != '\0' || px < 0 || px > 16)
                return fail("--gap needs a whole number of pixels from 0 to 16");
            out.regionGap = static_cast<int>(px);
        } else if (a == "--map") {
            if (!value(out.regionMap))
                return false;
        } else if (a == "--no-ads") {
            out.noAds = true;
        } else if (a == "--loading-seconds") {
            std::string text;
            if (!value(text))
                return false;
            char* end = nullptr;
            const double s = std::strtod(text.c_str(), &end);
            if (end == text.c_str() || *end != '\0' || !(s >= 0.0) || s > 3600.0)
                return fail("--loading-seconds needs a number of seconds from 0 to 3600");
            out.loadingSeconds = s;
        } else if (a == "--deliver-reminders") {
            out.deliverReminders = true;
        } else if (a == "--analytics") {
            std::string text;
            if (!value(text))
                return false;
            if (text != "on" && text != "off")
                return fail("--analytics needs on or off");
            out.analytics = text == "on";
        } else {
            return fail("unknown option: " + a);
        }
    }
    if (out.regions && out.regionFiles.empty())
        return fail("--regions needs at least one file");
    if (out.regionGap && !out.regions && !out.paintDebug)
        return fail("--gap goes with --regions or --paint-debug");
    if (!out.regionMap.empty() && !out.regions)
        return fail("--map goes with --regions");
    if (!out.regionMap.empty() && out.regionFiles.size() != 1)
        return fail("--map needs a single file");
    return true;
}

} // namespace tintora
