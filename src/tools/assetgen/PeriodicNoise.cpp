/*
 * Computes tileable gradient and cellular noise from a seeded hash of lattice points. Gradient
 * blends four corner values, SumOctaves stacks such layers for Fractal and Turbulence, and
 * Cellular searches neighbouring cells for jittered points. Lattice indices are wrapped before
 * hashing while distances use the unwrapped position, and that is what makes opposite edges meet.
 */
#include "PeriodicNoise.h"

#include <cmath>
#include <numbers>

namespace {

// The % operator keeps the sign of i, so the remainder may need lifting: Wrap(-1, 8) goes from -1
// to 7. The period must be positive.
int Wrap(int i, int period) {
    const int m = i % period;
    return m < 0 ? m + period : m;
}

// 256 unit gradient directions, so a lattice corner needs a hash and a table look-up, not trig.
struct Directions {
    double x[256];
    double y[256];
    Directions() {
        for (int i = 0; i < 256; ++i) {
            x[i] = std::cos(2.0 * std::numbers::pi * i / 256.0);
            y[i] = std::sin(2.0 * std::numbers::pi * i / 256.0);
        }
    }
};
const Directions kDirections;

// The first and second derivatives are zero at 0 and 1, so neighbouring cells join without visible
// creases.
double Fade(double t) {
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

} // namespace

std::uint64_t PeriodicNoise::Hash(int ix, int iy, std::uint64_t salt) const {
    std::uint64_t z = seed ^ (salt * 0xD6E8FEB86659FD93ull);
    // Going through uint32 stops a negative index from sign-extending into the high bits. The two
    // axes use different multipliers, so (1, 2) and (2, 1) give different hashes.
    z ^= static_cast<std::uint64_t>(static_cast<std::uint32_t>(ix)) * 0x9E3779B97F4A7C15ull;
    z ^= static_cast<std::uint64_t>(static_cast<std::uint32_t>(iy)) * 0xC2B2AE3D27D4EB4Full;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double PeriodicNoise::HashUnit(int ix, int iy, std::uint64_t salt) const {
    // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53, so the result
    // stays below 1.
    return static_cast<double>(Hash(ix, iy, salt) >> 11) * (1.0 / 9007199254740992.0);
}

double PeriodicNoise::Gradient(double u, double v, int periodX, int periodY, std::uint64_t salt) const {
    const double x = u * periodX;
    const double y = v * periodY;
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const double dx = x - fx;
    const double dy = y - fy;

    auto corner = [&](int cx, int cy, double ox, double oy) {
        // With a period of 8, corner 8 hashes as corner 0. The top 8 bits of the hash index the
        // 256 directions.
        const auto k = static_cast<size_t>(Hash(Wrap(cx, periodX), Wrap(cy, periodY), salt) >> 56);
        return kDirections.x[k] * ox + kDirections.y[k] * oy;
    };
    const double n00 = corner(ix, iy, dx, dy);
    const double n10 = corner(ix + 1, iy, dx - 1.0, dy);
    const double n01 = corner(ix, iy + 1, dx, dy - 1.0);
    const double n11 = corner(ix + 1, iy + 1, dx - 1.0, dy - 1.0);
    const double sx = Fade(dx);
    const double sy = Fade(dy);
    const double top = n00 + (n10 - n00) * sx;
    const double bottom = n01 + (n11 - n01) * sx;
    // Unit gradients give at most about 0.7; scale to roughly [-1, 1].
    return (top + (bottom - top) * sy) * 1.41;
}

template <typename Layer>
double PeriodicNoise::SumOctaves(int basePeriodX, int basePeriodY, int octaves, double gain,
                                 Layer layer) const {
    double sum = 0;
    double weight = 1;
    double total = 0;
    for (int o = 0; o < octaves; ++o) {
        // Doubling whole periods keeps every layer tileable, and the salt gives each its own
        // pattern. At least one octave is needed, or total stays 0. Three octaves at gain 0.5
        // weigh 1, 0.5 and 0.25 and are divided by 1.75.
        sum += weight * layer(basePeriodX << o, basePeriodY << o, static_cast<std::uint64_t>(o + 1));
        total += weight;
        weight *= gain;
    }
    return sum / total;
}

double PeriodicNoise::Fractal(double u, double v, int basePeriodX, int basePeriodY, int octaves,
                              double gain) const {
    return SumOctaves(basePeriodX, basePeriodY, octaves, gain,
                      [&](int px, int py, std::uint64_t salt) { return Gradient(u, v, px, py, salt); });
}

double PeriodicNoise::Turbulence(double u, double v, int basePeriod, int octaves, double gain) const {
    return SumOctaves(basePeriod, basePeriod, octaves, gain, [&](int px, int py, std::uint64_t salt) {
        return std::fabs(Gradient(u, v, px, py, salt + 100));
    });
}

PeriodicNoise::CellSample PeriodicNoise::Cellular(double u, double v, int cells, double jitter) const {
    const double x = u * cells;
    const double y = v * cells;
    const int cx = static_cast<int>(std::floor(x));
    const int cy = static_cast<int>(std::floor(y));
    CellSample best;
    best.nearest = 1e9;
    best.secondNearest = 1e9;
    for (int oy = -1; oy <= 1; ++oy) {
        for (int ox = -1; ox <= 1; ++ox) {
            const int gx = cx + ox;
            const int gy = cy + oy;
            const int wx = Wrap(gx, cells);
            const int wy = Wrap(gy, cells);
            // The hash uses the wrapped cell but the position the unwrapped one, so a neighbour
            // beyond the edge has the same point as its twin on the far side.
            const double px = gx + 0.5 + jitter * (HashUnit(wx, wy, 7001) - 0.5);
            const double py = gy + 0.5 + jitter * (HashUnit(wx, wy, 7002) - 0.5);
            const double d = std::hypot(x - px, y - py);
            if (d < best.nearest) {
                // The old nearest distance must move to second place before it is overwritten.
                best.secondNearest = best.nearest;
                best.nearest = d;
                best.cellId = Hash(wx, wy, 7003);
                best.offsetX = x - px;
                best.offsetY = y - py;
            } else if (d < best.secondNearest) {
                best.secondNearest = d;
            }
        }
    }
    return best;
}
