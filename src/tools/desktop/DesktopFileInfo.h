#pragma once
// DesktopFileInfo: what the desktop's files say about the app beyond its texts: its id,
// binary, version and web addresses. Plain data.

#include <string>
#include <vector>

namespace tintora {

struct DesktopFileInfo {
    std::string appId;       // reverse-DNS id: "org.tintora.Tintora"
    std::string binary;      // "tintora"
    std::string wmClass;     // the class Qt gives the app's window: "Tintora"
    std::string version;     // "0.1.0"
    std::string releaseDate; // "2026-12-30"
    std::string homepage;    // https address of the app's web page
    // https addresses of the screenshots, the first one the default.
    std::vector<std::string> screenshots;
};

} // namespace tintora
