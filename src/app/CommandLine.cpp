/*
 * Turns the argument strings into the fields of CommandLine, and builds the help text from
 * OptionTable. Parse walks the arguments once from left to right and writes each value into `out`
 * as it is met, so a failed parse leaves `out` partly filled. Rules that involve several options
 * are checked only after the walk, which lets those options come in any order. Parse does not read
 * OptionTable: a new option needs both a branch here and an entry there.
 */
#include "app/CommandLine.h"

#include "app/OptionTable.h"

#include <cstdlib>

namespace tintora {

std::string CommandLine::Usage() {
    std::string text =
        std::string("Usage: tintora [options]\n\n") + OptionTable::Summary() + "\n\nOptions:\n";
    // The head is padded up to this width: "  --data-dir DIR" has 16 characters, so 11 spaces
    // follow it.
    const std::size_t column = 27; // where the descriptions start
    for (const OptionHelp& option : OptionTable::Options()) {
        std::string head = "  " + option.flag + (option.argument.empty() ? "" : " " + option.argument);
        for (std::size_t i = 0; i < option.lines.size(); ++i) {
            // Only the first line of an option carries its flag; the later ones start from an
            // empty string and get 27 spaces, which lines them up under the first.
            const std::string& left = i == 0 ? head : std::string();
            // The sizes are unsigned, so the comparison must come before the subtraction, which
            // would otherwise wrap to a huge count. A head of 27 characters or more still gets one
            // space.
            text += left + std::string(column > left.size() ? column - left.size() : 1, ' ') +
                    option.lines[i] + "\n";
        }
    }
    return text + "\n" + OptionTable::ExitCodes() + "\n";
}

bool CommandLine::Parse(const std::vector<std::string>& args, CommandLine& out, std::string* error) {
    // Always returns false, so that a branch can report and leave in one statement. `error` may be
    // null, in which case the message is dropped.
    auto fail = [&](const std::string& why) {
        if (error)
            *error = why;
        return false;
    };
    // Held back here because the field it belongs to depends on whether --timelapse appears,
    // possibly later in the arguments.
    std::string output; // --output, for --import or --timelapse
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the value of option `a`. It advances the loop's own `i`, so
        // the value is not read again as an option. A next argument that starts with "--" counts
        // as a missing value, but one with a single dash passes: "--gap -1" gets through here and
        // is refused by the range check.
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
            // `value` fills a plain string while demoDir is optional, hence the detour through a
            // local.
            std::string dir;
            if (!value(dir))
                return false;
            out.demoDir = dir;
        } else if (a == "--paint-debug") {
            out.paintDebug = true;
            // The picture name may be left out, so the next argument is taken only when it does
            // not look like another option; otherwise paintDebugPicture keeps its value.
            if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0)
                out.paintDebugPicture = args[++i];
        } else if (a == "--regions") {
            out.regions = true;
        } else if (out.regions && a.rfind("--", 0) != 0) {
            // Bare arguments count as files only once --regions has been seen; before it they end
            // up as unknown options. Other options may stand between the files: "--regions a.png
            // --gap 2 b.png" gives two files, as --gap has already taken the 2.
            out.regionFiles.push_back(a);
        } else if (a == "--gap") {
            std::string text;
            if (!value(text))
                return false;
            char* end = nullptr;
            const long px = std::strtol(text.c_str(), &end, 10);
            // Refuses text without digits, trailing characters ("3px" stops at the p) and values
            // out of range. A number too big for long is clamped by strtol and so fails the range
            // test too, which keeps the cast to int lossless.
            if (end == text.c_str() || *end != '\0' || px < 0 || px > 16)
                return fail("--gap needs a whole number of pixels from 0 to 16");
            out.regionGap = static_cast<int>(px);
        } else if (a == "--map") {
            if (!value(out.regionMap))
                return false;
        } else if (a == "--import") {
            if (!value(out.importFile))
                return false;
        } else if (a == "--output") {
            if (!value(output))
                return false;
        } else if (a == "--kind") {
            std::string text;
            if (!value(text))
                return false;
            if (text != "lineart" && text != "photo")
                return fail("--kind needs lineart or photo");
            out.importKind = text;
        } else if (a == "--detail") {
            std::string text;
            if (!value(text))
                return false;
            char* end = nullptr;
            const long n = std::strtol(text.c_str(), &end, 10);
            if (end == text.c_str() || *end != '\0' || n < 30 || n > 600)
                return fail("--detail needs a number of regions from 30 to 600");
            out.importDetail = static_cast<int>(n);
        } else if (a == "--timelapse") {
            if (!value(out.timelapsePicture))
                return false;
        } else if (a == "--no-ads") {
            out.noAds = true;
        } else if (a == "--loading-seconds") {
            std::string text;
            if (!value(text))
                return false;
            char* end = nullptr;
            const double s = std::strtod(text.c_str(), &end);
            // strtod also accepts "nan" and "inf". Written as !(s >= 0.0), the test catches NaN,
            // for which every ordering comparison is false; infinity fails the upper limit.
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
            // Stores false for "off", which is distinct from the option not being given.
            out.analytics = text == "on";
        } else {
            return fail("unknown option: " + a);
        }
    }
    if (out.regions && out.regionFiles.empty())
        return fail("--regions needs at least one file");
    // Tests whether a gap was given, not its value, so "--gap 0" on its own is refused as well.
    if (out.regionGap && !out.regions && !out.paintDebug)
        return fail("--gap goes with --regions or --paint-debug");
    if (!out.regionMap.empty() && !out.regions)
        return fail("--map goes with --regions");
    // --output names what --import or --timelapse writes.
    if (!out.importFile.empty() && !out.timelapsePicture.empty())
        return fail("--import and --timelapse do not go together");
    (out.timelapsePicture.empty() ? out.importOutput : out.timelapseOutput) = output;
    // By now the --output value sits in timelapseOutput if a time-lapse picture was named, and in
    // importOutput otherwise.
    if (!out.importFile.empty() && out.importOutput.empty())
        return fail("--import needs --output OUT.png");
    // An --output with neither --import nor --timelapse has landed in importOutput and is caught
    // here. With --timelapse that field is empty, so only --kind or --detail can trigger this.
    if ((out.importKind || out.importDetail || !out.importOutput.empty()) && out.importFile.empty())
        return fail("--kind, --detail and --output go with --import");
    if (!out.timelapsePicture.empty() && out.timelapseOutput.empty())
        return fail("--timelapse and --output go together");
    // The checks above already guarantee --regions and at least one file, so this refuses two or
    // more.
    if (!out.regionMap.empty() && out.regionFiles.size() != 1)
        return fail("--map needs a single file");
    return true;
}

} // namespace tintora
