/*
 * Decides whether a texture tiles by comparing the step across its wrap-around edge with the steps
 * between neighbouring lines inside it. The measure is first tried on synthetic patterns whose
 * answer is known, so that it is shown to reject as well as accept. It is then applied to each
 * generated swatch in both directions.
 */
#include "SwatchGenerator.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Mean absolute RGB difference (8-bit units) between two columns, or two rows when `rows`.
double LineDiff(const QImage& image, int a, int b, bool rows) {
    const int n = rows ? image.width() : image.height();
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        // The fixed index is the row or the column, and i runs along it; rows swaps the two
        // coordinates.
        const QRgb p = rows ? image.pixel(i, a) : image.pixel(a, i);
        const QRgb q = rows ? image.pixel(i, b) : image.pixel(b, i);
        sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
    return sum / (3.0 * n);
}

// A tiling seam is invisible when stepping from the last column to the first is no bigger a
// change than the picture's own steps between neighbouring columns: at most its 98th percentile
// (hard-edged patterns have a few big steps of their own), plus a little rounding slack.
bool SeamIsInvisible(const QImage& image, bool rows) {
    const int n = rows ? image.height() : image.width();
    std::vector<double> steps;
    for (int i = 0; i + 1 < n; ++i) {
        steps.push_back(LineDiff(image, i, i + 1, rows));
    }
    std::sort(steps.begin(), steps.end());
    // The index is rounded down. A 256-pixel side has 255 steps, so 0.98 * 254 = 248.92 picks
    // entry 248 and leaves the six largest steps out of the limit.
    const double typical = steps[static_cast<size_t>(0.98 * static_cast<double>(steps.size() - 1))];
    return LineDiff(image, n - 1, 0, rows) <= typical + 2.0;
}

// Builds a grey picture that varies only from left to right, so just the column seam says anything
// about it. Shades are taken at pixel centres: x = 0 stands for u = 1/128.
QImage Pattern(double (*shade)(double u)) {
    QImage image(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const int g = static_cast<int>(std::lround(255.0 * shade((x + 0.5) / 64.0)));
            image.setPixel(x, y, qRgb(g, g, g));
        }
    }
    return image;
}

} // namespace

TEST(SwatchSeamCheck, TellsTilingPatternsFromCutOnes) {
    struct Case {
        const char* name;
        double (*shade)(double);
        bool tiles;
    };
    // The ramp climbs about 4 grey levels per column but drops from 253 to 2 at the wrap, so it
    // fails. The hard stripes also jump by 255 at the wrap, yet seven of their 63 inner steps are
    // just as big, which puts entry 60 of the sorted steps at 255 and lets them pass.
    const Case cases[] = {
        {"two whole waves", [](double u) { return 0.5 + 0.5 * std::cos(4 * std::numbers::pi * u); }, true},
        {"one and a half waves", [](double u) { return 0.5 + 0.5 * std::cos(3 * std::numbers::pi * u); },
         false},
        {"ramp", [](double u) { return u; }, false},
        {"hard stripes", [](double u) { return std::fmod(u * 4, 1.0) < 0.5 ? 1.0 : 0.0; }, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SeamIsInvisible(Pattern(c.shade), false), c.tiles) << c.name;
    }
}

TEST(Swatches, AllTileSeamlesslyAcrossBothEdges) {
    const SwatchGenerator generator;
    const QStringList names = generator.Names();
    EXPECT_GE(names.size(), 24);
    for (const char* wanted : {"stripes", "polka_dots", "checks",       "stars",      "hearts",  "waves",
                               "zigzag",  "wood",       "marble",       "denim",      "leopard", "zebra",
                               "rainbow", "galaxy",     "gold_glitter", "camouflage", "clouds",  "bricks",
                               "scales",  "confetti",   "plaid",        "honeycomb",  "flowers", "grass"}) {
        EXPECT_TRUE(names.contains(QLatin1String(wanted))) << wanted;
    }
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QImage image = generator.Render(name);
        ASSERT_EQ(image.size(), QSize(256, 256));
        EXPECT_FALSE(image.hasAlphaChannel());
        EXPECT_TRUE(SeamIsInvisible(image, false)) << "left/right edges do not meet";
        EXPECT_TRUE(SeamIsInvisible(image, true)) << "top/bottom edges do not meet";
    }
    // An unknown name must give a null image, not some default pattern.
    EXPECT_TRUE(generator.Render(QStringLiteral("no_such_swatch")).isNull());
}
