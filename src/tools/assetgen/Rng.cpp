/*
 * Advances a 64-bit state by a constant and scrambles it; the other draws build on NextU64, so
 * their order determines the results.
 */
#include "Rng.h"

#include <cmath>
#include <numbers>

std::uint64_t Rng::NextU64() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Rng::Uniform() {
    return static_cast<double>(NextU64() >> 11) * (1.0 / 9007199254740992.0);
}

double Rng::Uniform(double lo, double hi) {
    return lo + (hi - lo) * Uniform();
}

int Rng::Below(int n) {
    return static_cast<int>(NextU64() % static_cast<std::uint64_t>(n));
}

double Rng::Gaussian() {
    // Turns [0, 1) into (0, 1], because the logarithm of 0 is infinite.
    const double u1 = 1.0 - Uniform();
    const double u2 = Uniform();
    return std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2);
}
