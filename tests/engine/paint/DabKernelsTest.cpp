#include "engine/paint/DabKernels.h"
#include "engine/paint/PixelMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

using namespace tintora;

// The vector paths must give the same bytes as the per-pixel formula, on spans that mix
// runs of 0 and 255 with partial coverage and end in a partial group.
TEST(DabKernels, NormalBlendMatchesThePerPixelFormulaInPlaceAndCopying) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> byte(0, 255);
    const int n = 61;
    for (const std::uint8_t alpha : {std::uint8_t{255}, std::uint8_t{140}}) {
        const std::uint8_t colour[4] = {static_cast<std::uint8_t>(alpha * 200 / 255),
                                        static_cast<std::uint8_t>(alpha * 40 / 255),
                                        static_cast<std::uint8_t>(alpha * 90 / 255), alpha};
        std::vector<std::uint8_t> k(n), s(4 * n), copy(4 * n, 0);
        for (int i = 0; i < n; ++i)
            k[static_cast<std::size_t>(i)] =
                i < 16 ? 0 : (i < 36 ? 255 : static_cast<std::uint8_t>(byte(random)));
        for (auto& v : s)
            v = static_cast<std::uint8_t>(byte(random));
        for (int i = 0; i < n; ++i) // premultiplied: colour channels never above alpha
            for (int c = 0; c < 3; ++c)
                s[static_cast<std::size_t>(4 * i + c)] =
                    std::min(s[static_cast<std::size_t>(4 * i + c)], s[static_cast<std::size_t>(4 * i + 3)]);
        std::vector<std::uint8_t> inPlace = s;
        dabkernels::BlendNormalConstant(copy.data(), s.data(), k.data(), n, colour);
        dabkernels::BlendNormalConstant(inPlace.data(), inPlace.data(), k.data(), n, colour);
        for (int i = 0; i < n; ++i) {
            const std::uint32_t K = k[static_cast<std::size_t>(i)];
            const std::uint32_t inv = 255 - pixel::Div255(colour[3] * K);
            for (int c = 0; c < 4; ++c) {
                const auto at = static_cast<std::size_t>(4 * i + c);
                const auto expected = static_cast<std::uint8_t>(pixel::Div255(colour[c] * K + s[at] * inv));
                ASSERT_EQ(copy[at], expected) << "pixel " << i << " channel " << c;
                ASSERT_EQ(inPlace[at], expected) << "pixel " << i << " channel " << c;
            }
        }
    }
}

TEST(DabKernels, RoundCoverageMatchesTheFormula) {
    const int n = 23;
    std::vector<std::uint8_t> k(n);
    const float u0 = -1.1f, v0 = 0.3f, du = 0.1f, dv = 0.01f, slope = 5.f, strength = 200.f;
    dabkernels::RoundCoverage(k.data(), n, u0, v0, du, dv, slope, strength);
    for (int i = 0; i < n; ++i) {
        const float u = u0 + du * i, v = v0 + dv * i;
        const float t = std::clamp((1.f - std::sqrt(u * u + v * v)) * slope, 0.f, 1.f);
        EXPECT_NEAR(k[static_cast<std::size_t>(i)], t * strength, 1.f) << i;
    }
    EXPECT_EQ(k[0], 0);
    EXPECT_EQ(k[11], 200) << "full strength near the centre";
}

// The wet layer: 400 faint stamps on a painted pixel end within one level of the exact blend
// of the pixel before the stroke and the colour at the accumulated coverage, for source-over
// and for multiply; a pixel the stamp misses is copied as it is.
TEST(DabKernels, BuildUpRoundsOnceHoweverManyStamps) {
    const std::uint8_t colour[4] = {204, 38, 77, 255};
    const std::uint8_t base[8] = {120, 200, 60, 200, 9, 8, 7, 10};
    for (const bool multiply : {false, true}) {
        std::uint8_t d[8], s[8];
        std::memcpy(s, base, 8);
        std::uint16_t acc[2] = {0, 0};
        const std::uint8_t k[2] = {200, 0};
        const std::uint32_t alpha16 = 600; // under 1 % a stamp
        double keep = 1.0;
        for (int stamp = 0; stamp < 400; ++stamp) {
            dabkernels::BlendBuildUp(d, s, k, acc, base, 2, colour, alpha16, multiply);
            std::memcpy(s, d, 8);
            keep *= 1.0 - 200.0 / 255.0 * alpha16 / 65535.0;
        }
        const double a = 1.0 - keep, da = base[3] / 255.0;
        EXPECT_NEAR(acc[0] / 65535.0, a, 0.002) << multiply;
        for (int c = 0; c < 3; ++c) {
            const double cs = colour[c] / 255.0 * a, cd = base[c] / 255.0;
            const double exact =
                multiply ? cs * (1 - da) + cd * (1 - a) + cs * cd : cd * (1 - a) + colour[c] / 255.0 * a;
            EXPECT_NEAR(d[c], exact * 255.0, 1.01) << multiply << " channel " << c;
        }
        EXPECT_NEAR(d[3], (a + da - a * da) * 255.0, 1.01) << multiply;
        EXPECT_EQ(std::memcmp(d + 4, base + 4, 4), 0) << "a missed pixel is copied";
        EXPECT_EQ(acc[1], 0);
    }
}
