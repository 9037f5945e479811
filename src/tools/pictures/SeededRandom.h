#pragma once

#include <cstdint>

// A small deterministic random source (SplitMix64). The standard distributions are not
// guaranteed to give the same numbers on every standard library, and generated pages must
// come out identical on every machine, so the mapping to ranges is done here.
class SeededRandom {
public:
    explicit SeededRandom(uint64_t seed) : state(seed) {}

    uint64_t Next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double Unit() { return double(Next() >> 11) * (1.0 / 9007199254740992.0); }
    double Range(double low, double high) { return low + (high - low) * Unit(); }
    // Uniform integer in [low, high].
    int Between(int low, int high) { return low + int(Next() % uint64_t(high - low + 1)); }

private:
    uint64_t state;
};
