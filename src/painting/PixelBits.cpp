/*
 * Packs an alpha plane into rows of 64-bit words, one bit per pixel at or under a cutoff. SetOpen
 * sizes and clears the buffer, then fills it a word at a time through OpenWord, which takes 16
 * bytes at once where it can.
 */
#include "painting/PixelBits.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tintora {

void PixelBits::Resize(int w, int h) {
    width = std::max(w, 0);
    height = std::max(h, 0);
    // Rounds up: width 130 gives 193 / 64 = 3 words, width 0 gives none.
    wordsPerRow = (width + 63) / 64;
    words.assign(static_cast<std::size_t>(wordsPerRow) * height, 0);
}

std::uint64_t PixelBits::LastWordMask() const {
    const int tail = width & 63;
    // Width 130 leaves a tail of 2 and the mask 0b11. A tail of 0 means the last word is full,
    // where the subtraction would wrongly give an empty mask.
    return tail ? (std::uint64_t{1} << tail) - 1 : ~std::uint64_t{0};
}

void PixelBits::SetOpen(const std::uint8_t* alpha, int w, int h, int pixelStride, int rowStride, int cutoff) {
    Resize(w, h);
    // No byte is below zero, so the cleared rows are already the answer. Cast to a byte, -1 would
    // become 255 and open every pixel.
    if (cutoff < 0)
        return;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* src = alpha + static_cast<std::ptrdiff_t>(y) * rowStride;
        std::uint64_t* row = Row(y);
        for (int j = 0; j < wordsPerRow; ++j) {
            const int x0 = 64 * j;
            // The last word gets only the columns left, which keeps reads inside the row and the
            // bits past the width at 0.
            row[j] = OpenWord(src + static_cast<std::ptrdiff_t>(x0) * pixelStride, std::min(64, width - x0),
                              pixelStride, cutoff);
        }
    }
}

std::uint64_t PixelBits::OpenWord(const std::uint8_t* p, int n, int pixelStride, int cutoff) {
#if defined(__SSE2__)
    if (n == 64 && pixelStride == 1) {
        const __m128i cut = _mm_set1_epi8(static_cast<char>(cutoff));
        std::uint64_t m = 0;
        for (int i = 0; i < 4; ++i) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
            // v <= cut exactly where min(v, cut) == v (unsigned bytes).
            const __m128i open = _mm_cmpeq_epi8(_mm_min_epu8(v, cut), v);
            m |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(open)) & 0xFFFFu)
                 << (16 * i);
        }
        return m;
    }
#endif
    std::uint64_t m = 0;
    for (int i = 0; i < n; ++i)
        m |= static_cast<std::uint64_t>(p[i * pixelStride] <= cutoff) << i;
    return m;
}

} // namespace tintora
