#pragma once
// PNG and JPEG encoding and decoding of 8-bit pixel buffers. Decoding refuses, with a
// clear message and before allocating pixels, anything that is not a complete PNG or
// JPEG or that is larger than MaxDimension on a side; damaged image data (a chunk or zlib
// checksum that does not match, an unknown row filter) is refused, never half-read.
// Thread-safe (no shared state).
//
// Saving and loading a painting happen on the main thread, so the PNG path is our own over
// libdeflate: the encoder filters every row "Up" and deflates at level 5 (on a half-painted
// 2048 x 2048 layer about 0.27 x libpng's default encode time for a file 1 % smaller; level
// 6 is 3 % smaller and 15 % slower), and 8-bit grey, grey + alpha, RGB and RGBA PNGs are
// decoded directly (inflate in one call, SSE2 unfiltering) in about 0.7 x libpng's time.
// Other PNGs (palette, 16-bit, interlaced, colour-keyed) and JPEGs go through Qt's readers.
// JPEGs are written straight from the rows by libjpeg-turbo (engine/gfx/JpegEncoder); an
// empty result means the library refused.
// Figures: bench/catalogue.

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
    // bytes; rows are taken bottom-up when bottomUp is true. `compressionLevel` is libdeflate's
    // (1 fastest .. 12 smallest). The file decodes back to exactly these pixels.
    static QByteArray EncodePng(const std::uint8_t* pixels, int width, int height, int stride, int channels,
                                bool bottomUp, int compressionLevel = 5);
    static QByteArray EncodeJpeg(const std::uint8_t* rgbaOrRgb, int width, int height, int stride,
                                 int channels, bool bottomUp, int quality = 90);
};

} // namespace tintora
