/*
 * Builds a repeating field of paper heights and turns it into byte factors that scale a dab's
 * coverage. View rounds the strength to a step and fills that step's table on first use, from
 * heights shared by all steps and kept in the app context. Apply then multiplies a row of coverage
 * by the matching row of the table, repeating it across the layer.
 */
#include "engine/paint/PaperGrain.h"

#include "engine/core/AppContext.h"
#include "engine/paint/PixelMath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace tintora {

namespace {

constexpr int N = PaperGrain::Size;
// Lattice spacing of the coarse fibres, pixels (divides N, so the field tiles).
constexpr int Cell = 4;
constexpr int Steps = 32;

std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    return h ^ (h >> 15);
}

// Keeps the top 24 bits, which a float holds exactly, so the result is at least 0 and stays below
// 1.
float Unit(std::uint32_t h) {
    return static_cast<float>(h >> 8) * (1.f / 16777216.f);
}

// Paper heights 0..1: smooth fibres on a 4-pixel lattice plus a fine speckle.
std::vector<float> Heights() {
    std::vector<float> out(static_cast<std::size_t>(N * N));
    const int cells = N / Cell;
    // The modulo makes the field tile: there are 32 cells, so at x = 127 the right neighbour i + 1
    // = 32 wraps to column 0.
    auto lattice = [&](int i, int j) {
        return Unit(Hash(static_cast<std::uint32_t>(i % cells), static_cast<std::uint32_t>(j % cells), 1));
    };
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            const float fx = static_cast<float>(x) / Cell, fy = static_cast<float>(y) / Cell;
            const int i = static_cast<int>(fx), j = static_cast<int>(fy);
            const float tx = fx - i, ty = fy - j;
            // Smoothstep weights have zero slope at the lattice points, so no creases show between
            // cells.
            const float sx = tx * tx * (3.f - 2.f * tx), sy = ty * ty * (3.f - 2.f * ty);
            const float top = lattice(i, j) + (lattice(i + 1, j) - lattice(i, j)) * sx;
            const float bottom = lattice(i, j + 1) + (lattice(i + 1, j + 1) - lattice(i, j + 1)) * sx;
            const float coarse = top + (bottom - top) * sy;
            const float fine = Unit(Hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), 2));
            out[static_cast<std::size_t>(y * N + x)] = 0.6f * coarse + 0.4f * fine;
        }
    }
    return out;
}

struct GrainTables {
    std::vector<float> heights;
    std::map<int, std::vector<std::uint8_t>> byStep;
};

} // namespace

PixelView PaperGrain::View(float strength) {
    // Written as a negation so that NaN also gives the empty view.
    if (!(strength > 0.f))
        return {};
    // A small positive strength still gets step 1: 0.01 * 32 rounds to 0 and is raised.
    const int step = std::clamp(static_cast<int>(std::lround(strength * Steps)), 1, Steps);
    auto& tables = AppContext::Current().Slot<GrainTables>();
    // Map nodes do not move when other steps are added, so pointers in earlier views stay good as
    // long as a filled table is left alone.
    auto& table = tables.byStep[step];
    if (table.empty()) {
        if (tables.heights.empty())
            tables.heights = Heights();
        const float s = static_cast<float>(step) / Steps;
        table.resize(tables.heights.size());
        // At step 16 the factor equals the height; at step 32 it is 2 * height - 1, so heights up
        // to 0.5 give 0.
        for (std::size_t i = 0; i < table.size(); ++i)
            table[i] = pixel::ToByte(std::clamp(1.f - 2.f * s * (1.f - tables.heights[i]), 0.f, 1.f));
    }
    return PixelView{table.data(), N, N, 1, 0};
}

void PaperGrain::Apply(std::uint8_t* coverage, int n, const PixelView& grain, int x0, int y) {
    // x0 and y must not be negative, because % keeps the sign and would index before the table.
    const std::uint8_t* row = grain.pixels + static_cast<std::size_t>(y % grain.height) * grain.width;
    int gx = x0 % grain.width;
    for (int i = 0; i < n; ++i) {
        coverage[i] = static_cast<std::uint8_t>(pixel::Div255(coverage[i] * row[gx]));
        if (++gx == grain.width)
            gx = 0;
    }
}

} // namespace tintora
