#pragma once
// PNG and JPEG encoding and decoding of 8-bit pixel buffers. Decoding refuses, with a
// clear message and before allocating pixels, anything that is not a complete PNG or
// JPEG or that is larger than MaxDimension on a side. Thread-safe (no shared state).

#include <QByteArray>
#include <cstdint>
#include <string>
#include <vector>

namespace tintora {

struct DecodedImage {
    int width = 0;
    int height = 0;
    // RGBA, 4 bytes a pixel, rows top to bottom, straight (not premultiplied) alpha.
    std::vector<std::uint8_t> rgba;
};

struct ImageCodec {
    static constexpr int MaxDimension = 8192;

    // False with *error set when the bytes are not a whole, supported, not-too-large image.
    static bool Decode(const QByteArray& bytes, DecodedImage& out, std::string* error);

    // Encodes `channels` (1 = grey, 2 = grey+alpha, 3 = RGB, 4 = RGBA) 8-bit rows of `stride`
    // bytes; rows are taken bottom-up when bottomUp is true. Uses libdeflate for the image
    // data: several times faster than Qt's PNG writer at a similar size.
    static QByteArray EncodePng(const std::uint8_t* pixels, int width, int height, int stride, int channels,
                                bool bottomUp, int compressionLevel = 4);
    static QByteArray EncodeJpeg(const std::uint8_t* rgbaOrRgb, int width, int height, int stride, int channels,
                                 bool bottomUp, int quality = 90);
};

} // namespace tintora
