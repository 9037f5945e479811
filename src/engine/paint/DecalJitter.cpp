/*
 * Hashes a stamp's position into three chained values and uses them to shift, shrink, fade and
 * turn the command in place.
 */
#include "engine/paint/DecalJitter.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace tintora {

namespace {
std::uint64_t Mix(std::uint64_t z) {
    z += 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// Uniform in [0, 1) from the top bits.
float Unit(std::uint64_t bits) {
    // The shift leaves 24 bits, which a float holds exactly; the largest result is 16777215 /
    // 16777216, still below 1.
    return static_cast<float>(bits >> 40) * (1.f / 16777216.f);
}
} // namespace

void DecalJitter::Apply(DecalCommand& c) const {
    if (IsNone())
        return;
    const std::uint64_t key = (static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(c.position.x)) << 32) |
                              std::bit_cast<std::uint32_t>(c.position.y);
    const std::uint64_t h0 = Mix(key);
    const std::uint64_t h1 = Mix(h0);
    const std::uint64_t h2 = Mix(h1);
    if (scatter > 0.f) {
        // The square root spreads stamps evenly by area; without it they would crowd the centre.
        // The radius used is the one before size jitter.
        const float distance = std::sqrt(Unit(h0)) * scatter * c.radius;
        // Shifting by 24 brings up bits the distance did not use.
        const float turn = Unit(h0 << 24) * 6.2831853f;
        c.position.x += std::cos(turn) * distance;
        c.position.y += std::sin(turn) * distance;
    }
    if (sizeJitter > 0.f)
        c.radius *= 1.f - sizeJitter * Unit(h1);
    if (opacityJitter > 0.f)
        c.opacity *= 1.f - opacityJitter * Unit(h1 << 24);
    if (angleJitter > 0.f)
        c.angle += (Unit(h2) * 2.f - 1.f) * angleJitter;
}

} // namespace tintora
