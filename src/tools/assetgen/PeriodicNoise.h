#pragma once

#include <cstdint>

// Smooth noise that repeats exactly over the unit square, so pictures sampled from it over
// [0, 1) x [0, 1) tile without a seam. Coordinates are tile fractions; periods are counted in
// lattice cells across the tile. Pure and const: safe to share between threads.
class PeriodicNoise {
public:
    explicit PeriodicNoise(std::uint64_t noiseSeed) : seed(noiseSeed) {}

    // Gradient noise in about [-1, 1] with `period` lattice cells across the tile.
    double Gradient(double u, double v, int period, std::uint64_t salt = 0) const {
        return Gradient(u, v, period, period, salt);
    }
    // The same with different cell counts across (periodX) and down (periodY): stretched noise.
    double Gradient(double u, double v, int periodX, int periodY, std::uint64_t salt) const;

    // Sum of `octaves` gradient-noise layers, the first with `basePeriod` cells, each next one with
    // twice as many cells and `gain` times the weight. Normalised to about [-1, 1].
    double Fractal(double u, double v, int basePeriod, int octaves, double gain = 0.5) const {
        return Fractal(u, v, basePeriod, basePeriod, octaves, gain);
    }
    double Fractal(double u, double v, int basePeriodX, int basePeriodY, int octaves, double gain) const;

    // Like Fractal but summing absolute values: ridged, vein-like structure in about [0, 1].
    double Turbulence(double u, double v, int basePeriod, int octaves, double gain = 0.5) const;

    struct CellSample {
        double nearest = 0;       // distance to the closest feature point, in cells
        double secondNearest = 0; // distance to the second closest one
        std::uint64_t cellId = 0; // stable id of the closest point's cell
        double offsetX = 0;       // position relative to the closest point, in cells
        double offsetY = 0;
    };
    // Cellular (Worley) noise: one jittered feature point per cell of a `cells` x `cells` grid.
    CellSample Cellular(double u, double v, int cells, double jitter = 0.85) const;

    // A stable hash of a lattice point, for per-cell random choices.
    std::uint64_t Hash(int ix, int iy, std::uint64_t salt) const;
    // Hash mapped to [0, 1).
    double HashUnit(int ix, int iy, std::uint64_t salt) const;

private:
    template <typename Layer>
    double SumOctaves(int basePeriodX, int basePeriodY, int octaves, double gain, Layer layer) const;

    std::uint64_t seed;
};
