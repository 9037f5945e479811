#pragma once
// libpng at its default settings, in memory: the reference the painting codec is measured
// against. Used only by the benchmarks.

#include <cstdint>
#include <vector>

namespace tintora::bench {

struct LibpngReference {
    // Encodes top-down RGBA rows with libpng's defaults (adaptive filters, zlib level 6).
    static std::vector<std::uint8_t> EncodeRgba(const std::uint8_t* rgba, int width, int height);
    // Decodes an 8-bit RGBA PNG into top-down rows; false on any error.
    static bool DecodeRgba(const std::vector<std::uint8_t>& png, std::vector<std::uint8_t>& rgba, int& width,
                           int& height);
};

} // namespace tintora::bench
