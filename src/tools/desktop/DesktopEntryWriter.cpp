#include "DesktopEntryWriter.h"

namespace tintora {

namespace {

// Values are one line: a line break or a backslash in a term would break the entry.
std::string Escape(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

void AddLocalised(std::string& out, const std::string& key, const AppTexts& texts, const std::string& term) {
    for (const AppTexts::Translation& t : texts.All(term)) {
        out += key + (t.language == "en" ? "" : "[" + t.language + "]") + "=" + Escape(t.text) + "\n";
    }
}

} // namespace

std::string DesktopEntryWriter::Write(const DesktopFileInfo& info, const AppTexts& texts) {
    std::string out = "[Desktop Entry]\nType=Application\nVersion=1.4\n";
    AddLocalised(out, "Name", texts, "App_Name");
    AddLocalised(out, "Comment", texts, "App_Comment");
    AddLocalised(out, "Keywords", texts, "App_Keywords");
    out += "Icon=" + info.appId + "\n";
    out += "Exec=" + info.binary + "\n";
    out += "TryExec=" + info.binary + "\n";
    out += "Terminal=false\n";
    out += "Categories=Graphics;Education;2DGraphics;RasterGraphics;\n";
    // The window's class, so a desktop matches the running window to this entry.
    out += "StartupWMClass=" + info.wmClass + "\n";
    out += "StartupNotify=true\n";
    return out;
}

} // namespace tintora
