#pragma once
// Kind of a palette, stored as its 32-bit number (saved record, palette asset).

#include <cstdint>

namespace tintora {

enum class ColorPackType : std::int32_t {
    Recent = -2,
    None = -1,
    Custom = 0,
    Plain = 1,
    Gradient = 2,
    Texture = 3,
};

} // namespace tintora
