/*
 * Cuts the disk into one horizontal span per row offset and removes from the open pixels whatever
 * those spans cover. Apply works out the half-width of each span, has Widen build one
 * sideways-grown copy of the line bits per distinct half-width, then clears from each output row
 * the bits set in the grown rows up to radius above and below it. The copies in `widened` pass
 * from one step to the next and stay allocated between calls; only the first distinct.size() of
 * them belong to the current call.
 */
#include "painting/LineThickening.h"

#include <algorithm>
#include <cmath>

namespace tintora {

namespace {

// Bits moved `s` (1..63) columns towards higher x, across word boundaries.
void OrShiftedUp(const std::uint64_t* in, std::uint64_t* out, int words, int s) {
    for (int j = words - 1; j >= 0; --j)
        out[j] |= (in[j] << s) | (j > 0 ? in[j - 1] >> (64 - s) : 0);
}

void OrShiftedDown(const std::uint64_t* in, std::uint64_t* out, int words, int s) {
    for (int j = 0; j < words; ++j)
        out[j] |= (in[j] >> s) | (j + 1 < words ? in[j + 1] << (64 - s) : 0);
}

} // namespace

void LineThickening::Widen(const PixelBits& open, int reach, std::vector<std::uint64_t>& out) const {
    const int words = open.WordsPerRow();
    const std::uint64_t last = open.LastWordMask();
    out.resize(static_cast<std::size_t>(words) * open.Height());
    std::vector<std::uint64_t> tmp(words);
    for (int y = 0; y < open.Height(); ++y) {
        std::uint64_t* row = out.data() + static_cast<std::size_t>(y) * words;
        const std::uint64_t* src = open.Row(y);
        for (int j = 0; j < words; ++j)
            row[j] = ~src[j];
        if (words > 0)
            row[words - 1] &= last;
        // Doubling: after each step the row holds the shifts 0..covered of the line.
        for (int covered = 0; covered < reach;) {
            // The shift is at most covered + 1, as a longer one would leave a gap between the span
            // and its moved copy. A reach of 5 takes shifts 1, 2 and 2, with covered going 1, 3,
            // 5.
            const int s = std::min(covered + 1, reach - covered);
            std::copy(row, row + words, tmp.begin());
            OrShiftedUp(tmp.data(), row, words, s);
            OrShiftedDown(tmp.data(), row, words, s);
            covered += s;
        }
    }
}

void LineThickening::Apply(const PixelBits& open, int radius, PixelBits& core) {
    const int w = open.Width(), h = open.Height(), words = open.WordsPerRow();
    core.Resize(w, h);
    radius = std::max(radius, 0);
    // Half-width of the disk's span at each row offset, and one widened copy per distinct value.
    std::vector<int> reach(radius + 1), slot(radius + 1);
    std::vector<int> distinct;
    for (int dy = 0; dy <= radius; ++dy) {
        // Radius 3 gives half-widths 3, 2, 2, 0 for dy 0 to 3, so distinct is {3, 2, 0} and slot
        // is 0, 1, 1, 2. Comparing with the last entry alone is enough because the half-width
        // never grows with dy.
        reach[dy] =
            static_cast<int>(std::floor(std::sqrt(static_cast<double>(radius * radius - dy * dy)) + 1e-9));
        if (distinct.empty() || distinct.back() != reach[dy])
            distinct.push_back(reach[dy]);
        slot[dy] = static_cast<int>(distinct.size()) - 1;
    }
    if (widened.size() < distinct.size())
        widened.resize(distinct.size());
    for (std::size_t i = 0; i < distinct.size(); ++i)
        Widen(open, distinct[i], widened[i]);

    for (int y = 0; y < h; ++y) {
        std::uint64_t* out = core.Row(y);
        const std::uint64_t* src = open.Row(y);
        std::copy(src, src + words, out);
        for (int dy = -radius; dy <= radius; ++dy) {
            const int yy = y + dy;
            if (yy < 0 || yy >= h)
                continue;
            const std::uint64_t* cover =
                widened[slot[std::abs(dy)]].data() + static_cast<std::size_t>(yy) * words;
            for (int j = 0; j < words; ++j)
                out[j] &= ~cover[j];
        }
    }
}

} // namespace tintora
