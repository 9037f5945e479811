#pragma once
// Small 8-bit pixel helpers shared by the paint layer's loops: exact division by 255 and
// conversion between straight and premultiplied alpha. Header-only so the hot loops inline.

#include "engine/gfx/Color.h"

#include <cstdint>

namespace tintora::pixel {

// round(v / 255) for 0 <= v <= 65535 + 255, without a division.
inline std::uint32_t Div255(std::uint32_t v) {
    v += 128;
    return (v + (v >> 8)) >> 8;
}

inline Color32 Premultiply(Color32 c) {
    return {static_cast<std::uint8_t>(Div255(c.r * c.a)), static_cast<std::uint8_t>(Div255(c.g * c.a)),
            static_cast<std::uint8_t>(Div255(c.b * c.a)), c.a};
}

inline Color32 Unpremultiply(Color32 p) {
    if (p.a == 0)
        return {0, 0, 0, 0};
    if (p.a == 255)
        return p;
    auto u = [&](std::uint8_t v) {
        const std::uint32_t r = (static_cast<std::uint32_t>(v) * 255 + p.a / 2) / p.a;
        return static_cast<std::uint8_t>(r > 255 ? 255 : r);
    };
    return {u(p.r), u(p.g), u(p.b), p.a};
}

inline std::uint8_t ToByte(float v) {
    const float c = v < 0.f ? 0.f : (v > 1.f ? 1.f : v);
    return static_cast<std::uint8_t>(c * 255.f + 0.5f);
}

inline Color32 ToColor32(const Color& c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

} // namespace tintora::pixel
