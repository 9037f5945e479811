/*
 * Converts colours between floats, bytes, HSV and hex text. Inputs are clamped, wrapped or
 * rejected here, so callers need not prepare them.
 */
#include "engine/gfx/Color.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tintora {

namespace {
// Clamping comes before the cast, so 1.2 gives 255 instead of wrapping. Rounding is to nearest:
// 0.5 gives 127.5, then 128.
std::uint8_t ToByte(float v) {
    v = std::clamp(v, 0.f, 1.f);
    return static_cast<std::uint8_t>(std::lround(v * 255.f));
}
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

Color32 Color::ToColor32() const {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

void Color::RGBToHSV(const Color& c, float& h, float& s, float& v) {
    const float mx = std::max({c.r, c.g, c.b});
    const float mn = std::min({c.r, c.g, c.b});
    const float d = mx - mn;
    v = mx;
    s = mx > 0.f ? d / mx : 0.f;
    // Grey has no hue. Returning here also avoids dividing by a zero spread below.
    if (d <= 0.f) {
        h = 0.f;
        return;
    }
    float hh;
    // Each branch yields a position on a six-part wheel. Adding 6 keeps reds that lean to blue
    // positive: (1, 0, 0.5) gives -0.5 + 6 = 5.5, hence hue 0.917.
    if (mx == c.r)
        hh = (c.g - c.b) / d + (c.g < c.b ? 6.f : 0.f);
    else if (mx == c.g)
        hh = (c.b - c.r) / d + 2.f;
    else
        hh = (c.r - c.g) / d + 4.f;
    h = hh / 6.f;
}

Color Color::HSVToRGB(float h, float s, float v) {
    if (s <= 0.f)
        return {v, v, v, 1.f};
    // Hue wraps: 1.25 and 0.25 are the same, and -0.25 becomes 0.75.
    h = h - std::floor(h);
    const float hh = h * 6.f;
    // A tiny negative hue can round up to exactly 1 above, making hh 6; the modulo brings that
    // back to sector 0.
    const int i = static_cast<int>(std::floor(hh)) % 6;
    const float f = hh - std::floor(hh);
    const float p = v * (1.f - s);
    const float q = v * (1.f - s * f);
    const float t = v * (1.f - s * (1.f - f));
    switch (i) {
    case 0:
        return {v, t, p, 1.f};
    case 1:
        return {q, v, p, 1.f};
    case 2:
        return {p, v, t, 1.f};
    case 3:
        return {p, q, v, 1.f};
    case 4:
        return {t, p, v, 1.f};
    default:
        return {v, p, q, 1.f};
    }
}

Color Color::Lerp(const Color& x, const Color& y, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

bool Color::FromHex(const char* text, Color& out) {
    if (!text)
        return false;
    if (*text == '#')
        ++text;
    const size_t n = std::strlen(text);
    if (n != 6 && n != 8)
        return false;
    // Alpha stays 255 for six digits. Parsing into this array leaves `out` untouched when a later
    // digit is bad.
    int bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < n / 2; ++i) {
        const int hi = HexDigit(text[2 * i]);
        const int lo = HexDigit(text[2 * i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        bytes[i] = hi * 16 + lo;
    }
    out = {bytes[0] / 255.f, bytes[1] / 255.f, bytes[2] / 255.f, bytes[3] / 255.f};
    return true;
}

} // namespace tintora
