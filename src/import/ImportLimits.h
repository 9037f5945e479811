#pragma once
// ImportLimits: what a picture of the user's may be, and what it becomes.

namespace tintora {

struct ImportLimits {
    // Refused above these, before any pixel is decoded.
    static constexpr long long MaxPixels = 100'000'000;
    static constexpr int MaxSide = 16384;
    // The outline has the catalogue's size: this on its longer side, the aspect kept.
    static constexpr int OutlineLongSide = 2048;
    // The preview works on a copy this size on its longer side.
    static constexpr int PreviewLongSide = 512;
    // The photo detail setting: about this many regions.
    static constexpr int MinDetail = 30;
    static constexpr int MaxDetail = 600;
    static constexpr int DefaultDetail = 150;
};

} // namespace tintora
