#include "catalogue/DrawingFolder.h"

#include "engine/core/AppContext.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"

#include <cstdio>

namespace tintora {

namespace {
// The name as it can be shown in a log line: control bytes (NUL included) as \xNN.
std::string Printable(const std::string& name) {
    std::string out;
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", u);
            out += buf;
        } else {
            out += c;
        }
    }
    return out;
}

bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}
} // namespace

std::string DrawingFolder::Path() {
    const std::string& data = AppContext::Current().DataFolder();
    return data.empty() ? std::string() : FileUtil::Join(data, Name);
}

bool DrawingFolder::IsSafeName(const std::string& textureName) {
    if (textureName == "." || textureName == "..")
        return false;
    return textureName.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

std::string DrawingFolder::FileFor(const std::string& textureName, bool nameMayHaveSuffix) {
    if (!IsSafeName(textureName)) {
        Log::Error("Unsafe picture name refused for a painting file: \"" + Printable(textureName) + "\"");
        return {};
    }
    const std::string folder = Path();
    if (folder.empty()) {
        Log::Error("No data folder: painting files of \"" + Printable(textureName) + "\" are not kept");
        return {};
    }
    const bool hasSuffix = nameMayHaveSuffix && EndsWith(textureName, ".png");
    return FileUtil::Join(folder, hasSuffix ? textureName : textureName + ".png");
}

} // namespace tintora
