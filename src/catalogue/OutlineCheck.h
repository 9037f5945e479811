#pragma once
// OutlineCheck: whether a picture's outline can be painted on. An outline that cannot be read
// (a damaged or empty file, one over the decoder's size, an SVG that is not one or has no
// size) or that holds no line art at all would open as one region: the first bucket tap
// fills the whole canvas, and that square could be saved as the user's painting. Such a
// picture is shown as unavailable and is not opened. Thread-safe (no state).

#include <cstddef>
#include <cstdint>
#include <string>

namespace tintora {

struct OutlineCheck {
    // A pixel at least this opaque is line art.
    static constexpr std::uint8_t LineAlpha = 128;
    // Larger outline files are not read at all (a hostile SVG would be parsed on the main
    // thread); the shipped ones are under 100 KB.
    static constexpr std::int64_t MaxFileBytes = std::int64_t(16) << 20;

    // True when some pixel of the RGBA rows (4 bytes a pixel, `stride` bytes a row) is line art.
    static bool HasLineArt(const std::uint8_t* rgba, int width, int height, std::size_t stride);
    // Empty when the outline file at `path` may be read, else why not (missing, too large).
    static std::string FileProblem(const std::string& path);
};

} // namespace tintora
