/*
 * Turns a recipe into a square RGB image. The stops are parsed and converted to Oklab once, then
 * each pixel finds its place on the colour cycle, blends the two stops around it, and is converted
 * back to sRGB and dithered down to 8 bits.
 */
#include "GradientRenderer.h"

#include <QColor>
#include <algorithm>
#include <array>
#include <cmath>

namespace tintora::gradients {

namespace {

using Vec3 = std::array<double, 3>;

double ToLinear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double ToSrgb(double c) {
    return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
}

// ToLinear has to come first, because the matrix works on light intensities and not on
// gamma-encoded values. OklabToSrgb undoes these steps in reverse, cubing where this takes cube
// roots.
Vec3 SrgbToOklab(const QColor& color) {
    const double r = ToLinear(color.redF()), g = ToLinear(color.greenF()), b = ToLinear(color.blueF());
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

// Gamma-encoded sRGB, 0..1 per channel (clamped).
Vec3 OklabToSrgb(const Vec3& lab) {
    const double l = std::pow(lab[0] + 0.3963377774 * lab[1] + 0.2158037573 * lab[2], 3.0);
    const double m = std::pow(lab[0] - 0.1055613458 * lab[1] - 0.0638541728 * lab[2], 3.0);
    const double s = std::pow(lab[0] - 0.0894841775 * lab[1] - 1.2914855480 * lab[2], 3.0);
    const Vec3 linear = {4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
                         -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
                         -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s};
    // A blend of two valid colours can fall outside sRGB, so each channel is clamped while still
    // linear, before encoding.
    Vec3 out{};
    for (int i = 0; i < 3; ++i)
        out[i] = ToSrgb(std::clamp(linear[i], 0.0, 1.0));
    return out;
}

// Holds each of 0 to 15 once, spread so that neighbouring cells differ strongly.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

} // namespace

QImage GradientRenderer::Render(const GradientRecipe& recipe, int size) {
    std::vector<Vec3> stops;
    for (const auto& text : recipe.stops) {
        const QColor color = QColor::fromString(QString::fromStdString(text));
        if (!color.isValid())
            return {};
        stops.push_back(SrgbToOklab(color));
    }
    // A size divisible by 4 keeps the 4x4 dither pattern whole at the edges.
    if (stops.empty() || size <= 0 || size % 4 != 0)
        return {};
    const int n = static_cast<int>(stops.size());
    QImage image(size, size, QImage::Format_RGB888);
    for (int y = 0; y < size; ++y) {
        auto* row = image.scanLine(y);
        for (int x = 0; x < size; ++x) {
            // Position along the cycle, 0..1, constant along anti-diagonals; shifting x or y by
            // `size` gives the same value, so opposite edges meet.
            const double u = std::fmod((x + 0.5 + y + 0.5) / size, 1.0);
            const double p = u * n;
            // The limit guards against p rounding up to n, which would index past the last stop.
            const int k = std::min(static_cast<int>(p), n - 1);
            const double f = p - k;
            // Smoothstep eases in and out of each stop. With size 256 and two stops, pixel (31,
            // 32) has u = 0.25, p = 0.5, k = 0 and f = 0.5, so w = 0.5, an even blend.
            const double w = f * f * (3.0 - 2.0 * f);
            const Vec3& a = stops[static_cast<size_t>(k)];
            const Vec3& b = stops[static_cast<size_t>((k + 1) % n)];
            const Vec3 srgb =
                OklabToSrgb({a[0] + (b[0] - a[0]) * w, a[1] + (b[1] - a[1]) * w, a[2] + (b[2] - a[2]) * w});
            // Thresholds run from 0.03125 to 0.96875. A channel value of 100.25 becomes 101 in 4
            // of the 16 cells and 100 in the others, so the average is kept.
            const double dither = (kBayer[y % 4][x % 4] + 0.5) / 16.0;
            for (int c = 0; c < 3; ++c)
                row[x * 3 + c] =
                    static_cast<uchar>(std::clamp(std::floor(srgb[c] * 255.0 + dither), 0.0, 255.0));
        }
    }
    return image;
}

} // namespace tintora::gradients
