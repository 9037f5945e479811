#pragma once
// JPEG encoding straight from the caller's rows through libjpeg-turbo: RGB rows and RGBA
// rows (the alpha byte skipped by the library) go in as they are, in either row order, so
// a picture is not copied on its way to the file. Quality 1..100, 4:2:0 chroma, baseline.
// Thread-safe (no shared state).

#include <QByteArray>
#include <cstdint>
#include <functional>
#include <string>

namespace tintora {

struct JpegEncoder {
    // Empty, with *error set when given, when the library refuses (a size it cannot take).
    static QByteArray Encode(const std::uint8_t* pixels, int width, int height, int stride, int channels,
                             bool bottomUp, int quality, std::string* error = nullptr);
    // The same with each row asked for when the encoder needs it: `rowAt(y)` gives the
    // file's row y (top first) as `channels` bytes a pixel, valid until the next call. A
    // picture made row by row is encoded without ever being whole in memory.
    using RowSource = std::function<const std::uint8_t*(int y)>;
    static QByteArray EncodeRows(int width, int height, int channels, int quality, const RowSource& rowAt,
                                 std::string* error = nullptr);
};

} // namespace tintora
