#include "engine/paint/DabKernels.h"
#include "engine/paint/PixelMath.h"

#include <gtest/gtest.h>

#include <cmath>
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
