#include "screens/game/HalfScale.h"

#include <algorithm>
#include <cstdint>

namespace tintora {

QSize HalfSize(QSize full) {
    return {(full.width() + 1) / 2, (full.height() + 1) / 2};
}

namespace {
// The mean of four premultiplied pixels, two channels a word: each 8-bit channel in a 16-bit
// lane has room for the sum of four.
inline std::uint32_t Mean(std::uint32_t p0, std::uint32_t p1, std::uint32_t p2, std::uint32_t p3) {
    std::uint32_t rb = (p0 & 0x00ff00ffu) + (p1 & 0x00ff00ffu) + (p2 & 0x00ff00ffu) + (p3 & 0x00ff00ffu);
    std::uint32_t ag = ((p0 >> 8) & 0x00ff00ffu) + ((p1 >> 8) & 0x00ff00ffu) + ((p2 >> 8) & 0x00ff00ffu) +
                       ((p3 >> 8) & 0x00ff00ffu);
    rb = ((rb + 0x00020002u) >> 2) & 0x00ff00ffu;
    ag = ((ag + 0x00020002u) >> 2) & 0x00ff00ffu;
    return rb | (ag << 8);
}
} // namespace

QRect HalveInto(const QImage& full, QImage& half, const QRect& fullPixels) {
    const QRect from = fullPixels.intersected(full.rect());
    if (from.isEmpty())
        return {};
    const QRect to =
        QRect(QPoint(from.left() / 2, from.top() / 2), QPoint(from.right() / 2, from.bottom() / 2))
            .intersected(half.rect());
    // Output columns before `pairs` have two input columns under them; an odd last one has one.
    const int pairs = std::min(to.right() + 1, full.width() / 2);
    for (int y = to.top(); y <= to.bottom(); ++y) {
        const auto* row0 = reinterpret_cast<const std::uint32_t*>(full.constScanLine(2 * y));
        const auto* row1 = reinterpret_cast<const std::uint32_t*>(
            full.constScanLine(std::min(2 * y + 1, full.height() - 1)));
        auto* out = reinterpret_cast<std::uint32_t*>(half.scanLine(y));
        for (int x = to.left(); x < pairs; ++x)
            out[x] = Mean(row0[2 * x], row0[2 * x + 1], row1[2 * x], row1[2 * x + 1]);
        for (int x = std::max(pairs, to.left()); x <= to.right(); ++x)
            out[x] = Mean(row0[2 * x], row0[2 * x], row1[2 * x], row1[2 * x]);
    }
    return to;
}

} // namespace tintora
