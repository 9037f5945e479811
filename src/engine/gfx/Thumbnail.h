#pragma once
// Thumbnail: the small copy of a picture that list cells draw instead of its full-size image
// (a 2048-pixel outline or painting is 16 MiB; a cell draws at most about 512 pixels). The
// asset build writes one for every catalogue picture under "Thumbnails/" beside the pictures,
// the artwork store one beside each saved painting. Safe on any thread (no shared state).

#include "engine/gfx/Texture2D.h"

#include <QImage>
#include <string>

namespace tintora {

struct Thumbnail {
    // Longer side, in pixels.
    static constexpr int Side = 512;
    // The folder of thumbnails: under the assets (catalogue pictures) and under "Drawing".
    static constexpr const char* Folder = "Thumbnails";

    // The resource path (no extension) of a catalogue picture's thumbnail.
    static std::string ResourcePathFor(const std::string& texturePath);

    // `image` (top-down) scaled smoothly to fit Side x Side, aspect kept, as straight RGBA; a
    // smaller image is only converted.
    static QImage Of(const QImage& image);
    // The same for a texture's pixels (bottom-up rows), without keeping anything on it.
    static QImage OfTexture(const Texture2D& texture);

    // Writes Of(image) as PNG to `path`, making its folder; crash-safe (an old file stays whole
    // when the write fails). False, with the reason in *error when given, on failure.
    static bool Write(const QImage& image, const std::string& path, std::string* error = nullptr);
};

} // namespace tintora
