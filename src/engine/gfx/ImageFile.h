#pragma once
// ImageFile: writes a QImage as an image file (PNG by default) through the crash-safe, checked
// writer, for the places that hold a QImage rather than a texture: screenshots and the asset
// generators. Safe on any thread (it touches no shared state).

#include <QImage>

#include <string>

namespace tintora {

struct ImageFile {
    // False, with the reason in *error when given, when the image is empty, cannot be
    // encoded in `format`, or cannot be written; an old file at `path` is then untouched.
    static bool Write(const QImage& image, const std::string& path, std::string* error = nullptr,
                      const char* format = "PNG");
};

} // namespace tintora
