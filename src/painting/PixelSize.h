#pragma once
// A size or position in whole pixels (x = columns, y = rows).

namespace tintora {

struct PixelSize {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const PixelSize&) const = default;
};

} // namespace tintora
