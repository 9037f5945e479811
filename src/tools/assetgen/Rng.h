#pragma once

#include <cstdint>

// Deterministic pseudo-random numbers (SplitMix64). Every generator seeds its own Rng with a fixed
// value so that a build produces byte-identical assets on every machine; the standard library's
// distributions are not used because their output differs between implementations.
// Not thread-safe; one instance per generating routine.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state(seed) {}

    std::uint64_t NextU64();
    // Uniform in [0, 1).
    double Uniform();
    // Uniform in [lo, hi).
    double Uniform(double lo, double hi);
    // Uniform integer in [0, n); n must be positive.
    int Below(int n);
    // Standard normal (Box-Muller).
    double Gaussian();
    bool Chance(double probability) { return Uniform() < probability; }

private:
    std::uint64_t state;
};
