#pragma once
// PixelBits: one bit per pixel of a width x height raster, rows bottom first, 64 pixels to
// a word (bit i of word j of a row is pixel 64 j + i). Bits past the width are always 0, so
// whole-word operations never leak into columns that do not exist. The region build keeps
// its open-pixel and thickened-line masks in it. Plain buffers; main thread only.

#include <cstdint>
#include <vector>

namespace tintora {

class PixelBits {
public:
    void Resize(int width, int height);
    // Bit set where the alpha byte is at most `cutoff` (the open pixels of an outline raster).
    void SetOpen(const std::uint8_t* alpha, int width, int height, int pixelStride, int rowStride,
                 int cutoff);

    int Width() const { return width; }
    int Height() const { return height; }
    int WordsPerRow() const { return wordsPerRow; }
    std::uint64_t* Row(int y) { return words.data() + static_cast<std::size_t>(y) * wordsPerRow; }
    const std::uint64_t* Row(int y) const { return words.data() + static_cast<std::size_t>(y) * wordsPerRow; }
    bool Test(int x, int y) const { return (Row(y)[x >> 6] >> (x & 63)) & 1u; }
    // The bits of the last word of a row that are columns of the raster.
    std::uint64_t LastWordMask() const;

    // Bit i set when pixel i of the n (<= 64) alpha bytes at `p`, `pixelStride` apart, is at
    // most `cutoff`.
    static std::uint64_t OpenWord(const std::uint8_t* p, int n, int pixelStride, int cutoff);

private:
    int width = 0;
    int height = 0;
    int wordsPerRow = 0;
    std::vector<std::uint64_t> words;
};

} // namespace tintora
