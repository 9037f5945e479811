#include "app/CommandLine.h"

#include "app/OptionTable.h"

#include <cstdlib>

namespace tintora {

std::string CommandLine::Usage() {
    std::string text = std::string("Usage: tintora [options]\n\n") + OptionTable::Summary() + "\n\nOptions:\n";
    const std::size_t column = 27; // where the descriptions start
    for (const OptionHelp& option : OptionTable::Options()) {
        std::string head = "  " + option.flag + (option.argument.empty() ? "" : " " + option.argument);
        for (std::size_t i = 0; i < option.lines.size(); ++i) {
            const std::string& left = i == 0 ? head : std::string();
            text += left + std::string(column > left.size() ? column - left.size() : 1, ' ') + option.lines[i] + "\n";
        }
    }
    return text + "\n" + OptionTable::ExitCodes() + "\n";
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
            while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0)
                out.regionFiles.push_back(args[++i]);
            if (out.regionFiles.empty())
                return fail("--regions needs at least one file");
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
    return true;
}

} // namespace tintora
