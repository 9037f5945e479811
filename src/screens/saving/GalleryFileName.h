#pragma once
// GalleryFileName: the name of an image saved to the gallery, the app's name and the local
// date and time to the second, "Tintora 2026-12-30 06-45-12.jpg": readable in a file
// manager and sorted by time. Two saves within one second share the name; the gallery
// saver numbers the second one ("... (2).jpg") instead of replacing the first.

#include <QDateTime>
#include <string>

namespace tintora {

struct GalleryFileName {
    static constexpr const char* Prefix = "Tintora";
    static std::string For(const QDateTime& local);
};

} // namespace tintora
