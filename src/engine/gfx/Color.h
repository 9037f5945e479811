#pragma once
// Colours: four floats 0..1 (Color) and four bytes (Color32), with HSV conversion.

#include <cstdint>

namespace tintora {

struct Color32;

struct Color {
    float r = 0.f, g = 0.f, b = 0.f, a = 1.f;

    constexpr Color() = default;
    constexpr Color(float rv, float gv, float bv, float av = 1.f) : r(rv), g(gv), b(bv), a(av) {}
    constexpr bool operator==(const Color&) const = default;
    Color32 ToColor32() const;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }

    // Hue, saturation and value, each 0..1.
    static void RGBToHSV(const Color& c, float& h, float& s, float& v);
    static Color HSVToRGB(float h, float s, float v);
    static Color Lerp(const Color& a, const Color& b, float t);
    // "#RRGGBB" or "#RRGGBBAA" (the # optional); false when malformed.
    static bool FromHex(const char* text, Color& out);
};

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t rv, std::uint8_t gv, std::uint8_t bv, std::uint8_t av = 255)
        : r(rv), g(gv), b(bv), a(av) {}
    constexpr bool operator==(const Color32&) const = default;
    constexpr Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
};

} // namespace tintora
