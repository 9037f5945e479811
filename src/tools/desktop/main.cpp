// tintora-desktop-files: writes the desktop entry, the AppStream metainfo and the manual
// page of the app into one folder, from the term table and the build's settings.

#include "AppTexts.h"
#include "DesktopEntryWriter.h"
#include "DesktopFileInfo.h"
#include "ManPageWriter.h"
#include "MetainfoWriter.h"
#include "engine/platform/TermTable.h"

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

namespace {

bool WriteText(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // close() flushes the buffered text, so a full disk may show in the stream state only after
    // it. A failed open ends up in the same check.
    file.close();
    if (!file) {
        std::cerr << "tintora-desktop-files: cannot write " << path << "\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> values;
    tintora::DesktopFileInfo info;
    // Arguments are read as pairs of key and value. The bound makes sure a value follows, so a
    // lone key at the end is ignored: with argc = 4 only i = 1 is read. A repeated key keeps its
    // last value, while screenshots collect in the order given.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        if (key == "--screenshot")
            info.screenshots.emplace_back(argv[i + 1]);
        else
            values[key] = argv[i + 1];
    }
    for (const char* required : {"--terms", "--app-id", "--binary", "--wm-class", "--version",
                                 "--release-date", "--homepage", "--out"}) {
        // operator[] creates an empty value for a key that was not given, so missing and empty are
        // refused alike.
        if (values[required].empty()) {
            std::cerr << "tintora-desktop-files: " << required << " is required\n";
            return 2;
        }
    }
    info.appId = values["--app-id"];
    info.binary = values["--binary"];
    info.wmClass = values["--wm-class"];
    info.version = values["--version"];
    info.releaseDate = values["--release-date"];
    info.homepage = values["--homepage"];

    std::ifstream csv(values["--terms"], std::ios::binary);
    std::stringstream buffer;
    buffer << csv.rdbuf();
    tintora::TermTable table;
    std::string error;
    // If the file did not open, csv is already in a failed state and Parse is skipped; the message
    // then ends with an empty error.
    if (!csv || !tintora::TermTable::Parse(buffer.str(), table, &error)) {
        std::cerr << "tintora-desktop-files: cannot read the terms " << values["--terms"] << ": " << error
                  << "\n";
        return 1;
    }
    // The table is moved from here on, so later lookups must go through texts.
    const tintora::AppTexts texts(std::move(table));
    // The menu entry and the metainfo both use these two terms. Description and keywords are not
    // checked; when they are missing, their elements or lines are left out.
    if (texts.English("App_Name").empty() || texts.English("App_Comment").empty()) {
        std::cerr << "tintora-desktop-files: the terms have no App_Name or App_Comment\n";
        return 1;
    }
    const std::string out = values["--out"] + "/";
    // The chain stops at the first file that fails; those written before it stay. The output
    // folder must already exist, since opening a file for writing does not create folders.
    const bool ok =
        WriteText(out + info.appId + ".desktop", tintora::DesktopEntryWriter::Write(info, texts)) &&
        WriteText(out + info.appId + ".metainfo.xml", tintora::MetainfoWriter::Write(info, texts)) &&
        WriteText(out + info.binary + ".1", tintora::ManPageWriter::Write(info));
    return ok ? 0 : 1;
}
