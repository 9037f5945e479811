#pragma once

#include <algorithm>
#include <cmath>

// Small shaping functions shared by the per-pixel generators.
class Shaping {
public:
    // Hermite step from 0 at e0 to 1 at e1.
    static double Smooth(double e0, double e1, double x) {
        const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
        return t * t * (3.0 - 2.0 * t);
    }
    // Fractional part, in [0, 1) also for negative x.
    static double Frac(double x) { return x - std::floor(x); }
};
