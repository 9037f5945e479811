/*
 * Computes material textures by giving Fill a function that turns a position (u, v) into a colour.
 * Each recipe bends or blends simple patterns with periodic noise and layers colours with Mix,
 * later layers covering earlier ones. The sine patterns run through whole numbers of cycles along
 * u and v, which is what lets opposite edges meet; a fractional count would show a seam. Galaxy
 * also paints stars over the filled background, so its Fill has to come first.
 */
#include "NatureSwatches.h"

#include "PeriodicNoise.h"
#include "Rng.h"
#include "Shaping.h"
#include "SwatchCanvas.h"

#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Pointers to functions used as short names; taking the address with auto works only while neither
// function is overloaded.
constexpr auto Smooth = &Shaping::Smooth;
constexpr auto Frac = &Shaping::Frac;

constexpr double kPi = std::numbers::pi;
constexpr int S = SwatchCanvas::kSize;

} // namespace

std::vector<SwatchRecipe> NatureSwatches::Recipes() {
    return {
        {QStringLiteral("wood"), &Wood},
        {QStringLiteral("marble"), &Marble},
        {QStringLiteral("denim"), &Denim},
        {QStringLiteral("zebra"), &Zebra},
        {QStringLiteral("tiger"), &Tiger},
        {QStringLiteral("galaxy"), &Galaxy},
        {QStringLiteral("camouflage"), &Camouflage},
        {QStringLiteral("clouds"), &Clouds},
    };
}

QImage NatureSwatches::Wood() {
    // Four planks laid across the tile, each with its own tone and long grain lines that wander
    // with stretched noise, a dark seam between planks.
    SwatchCanvas canvas(Qt::white);
    const PeriodicNoise noise(0x3005);
    canvas.Fill(
        [&](double u, double v) {
            const int plank = static_cast<int>(v * 4.0);
            const double inPlank = Frac(v * 4.0);
            // The last argument separates the hashes, so a plank's tone and its grain shift are
            // unrelated, yet both are constant across the plank.
            const double tone = noise.HashUnit(plank, 0, 21);
            const double shift = noise.HashUnit(plank, 0, 22);
            const double wander = 0.6 * noise.Fractal(u, v, 1, 4, 3, 0.5);
            // 28 lines over four planks make seven per plank. The shift is constant within a
            // plank, so grain lines break at the seams as they do between real boards.
            const double grain = Frac(v * 28.0 + wander + shift * 3.0);
            // A peak at the middle of each grain period, narrowed by the fifth power: 1 at 0.5,
            // about 0.33 at 0.4 and 0.03 at 0.25.
            const double line = std::pow(1.0 - std::fabs(grain - 0.5) * 2.0, 5.0);
            const double figure = 0.5 + 0.5 * noise.Fractal(u + shift, v, 2, 8, 3, 0.5);
            QColor c = SwatchCanvas::Mix(QColor(0xE6, 0xB5, 0x7C), QColor(0xC8, 0x8A, 0x4E),
                                         0.55 * tone + 0.35 * figure);
            c = SwatchCanvas::Mix(c, QColor(0x8E, 0x55, 0x28), line * 0.55);
            const double pores = std::max(0.0, noise.Fractal(u, v, 4, 64, 2, 0.5));
            c = SwatchCanvas::Mix(c, QColor(0x7A, 0x45, 0x20), pores * 0.25);
            // Distance to the nearer plank edge in 64ths of a plank's height. The seam is fully
            // dark below 0.6 and gives way to the wood at 2, about 3 percent of the height.
            const double seam = std::min(inPlank, 1.0 - inPlank) * 64.0;
            return SwatchCanvas::Mix(QColor(0x6B, 0x3A, 0x1A), c, Smooth(0.6, 2.0, seam));
        },
        2);
    return canvas.Image();
}

QImage NatureSwatches::Marble() {
    SwatchCanvas canvas(Qt::white);
    const PeriodicNoise noise(0x3A2B1E);
    canvas.Fill([&](double u, double v) {
        const double t = std::sin(2 * kPi * (u * 1.0 + v * 1.0) + 4.0 * noise.Turbulence(u, v, 2, 4, 0.45));
        // Veins lie where the sine crosses zero, and the power sets their width: at t = 0.1 this
        // gives 0.53, at 0.5 only 0.016.
        const double vein = std::pow(1.0 - std::fabs(t), 6.0);
        // The power of 24 makes much thinner veins, 0.08 at a sine of 0.1. They run in another
        // direction, and the offset in u gives them a different turbulence.
        const double fine = std::pow(
            1.0 - std::fabs(std::sin(2 * kPi * (2 * u - v) + 6.0 * noise.Turbulence(u + 0.5, v, 2, 5))),
            24.0);
        QColor c = SwatchCanvas::Mix(QColor(0xF7, 0xF5, 0xF2), QColor(0xE2, 0xE0, 0xE6),
                                     0.5 + 0.5 * noise.Fractal(u, v, 3, 4));
        c = SwatchCanvas::Mix(c, QColor(0x7C, 0x80, 0x8C), vein * 0.75);
        c = SwatchCanvas::Mix(c, QColor(0xB9, 0xA0, 0x6E), fine * 0.5);
        return c;
    });
    return canvas.Image();
}

QImage NatureSwatches::Denim() {
    // 3/1 twill: indigo warp threads climb diagonally over white weft; each thread has its own
    // shade and the yarn is slubby along its length.
    SwatchCanvas canvas(Qt::white);
    const PeriodicNoise noise(0xDE41);
    canvas.Fill([&](double u, double v) {
        const int x = static_cast<int>(u * S);
        const int y = static_cast<int>(v * S);
        // Three pixels in four show warp, and the pattern moves one pixel per row. Since x - y can
        // be negative and % keeps the sign, adding 4 brings the remainder into 0..3: x = 1, y = 3
        // gives -2, then 2, so warp. The diagonals meet across the edges only if S is a multiple
        // of 4.
        const bool warpOnTop = ((x - y) % 4 + 4) % 4 != 0;
        const double slub = noise.Fractal(u, v, 64, 4, 3, 0.5);
        const double fade = 0.5 + 0.5 * noise.Fractal(u, v, 4, 3);
        // Hashing x alone gives a whole column one shade, as a single warp thread; the weft below
        // hashes y in the same way.
        const double threadShade = noise.HashUnit(x, 0, 5);
        QColor indigo = SwatchCanvas::Mix(QColor(0x1F, 0x3A, 0x6B), QColor(0x4A, 0x6F, 0xA5),
                                          0.3 * threadShade + 0.4 * fade);
        // Only positive slub lightens the yarn; negative values are cut off so they do not reach
        // Mix.
        indigo = SwatchCanvas::Mix(indigo, QColor(0x9D, 0xB4, 0xD4), std::max(0.0, slub) * 0.6);
        const QColor weft =
            SwatchCanvas::Mix(QColor(0xC9, 0xD3, 0xE0), QColor(0xEE, 0xF1, 0xF5), noise.HashUnit(0, y, 6));
        return warpOnTop ? indigo : SwatchCanvas::Mix(weft, indigo, 0.35);
    });
    return canvas.Image();
}

QImage NatureSwatches::Zebra() {
    SwatchCanvas canvas(Qt::white);
    const PeriodicNoise noise(0x2EB2A);
    canvas.Fill(
        [&](double u, double v) {
            const double warp = 0.55 * noise.Fractal(u, v, 2, 3) + 0.12 * noise.Fractal(u, v, 6, 2);
            // Warp is added inside the brackets, so it counts in stripe periods: 0.25 moves a
            // stripe by a quarter of its spacing.
            const double s = std::sin(2 * kPi * (u * 5.0 + v * 1.0 + warp));
            // Added to the sine, this moves the black and white boundary, so the stripes vary in
            // width.
            const double width = 0.05 * noise.Fractal(u, v, 3, 2);
            return SwatchCanvas::Mix(QColor(0xFA, 0xFA, 0xF6), QColor(0x1A, 0x1A, 0x1E),
                                     Smooth(-0.12, 0.12, s + width));
        },
        2);
    return canvas.Image();
}

QImage NatureSwatches::Tiger() {
    // Orange fur with tapering black stripes that come and go.
    SwatchCanvas canvas(Qt::white);
    const PeriodicNoise noise(0x716E2);
    canvas.Fill(
        [&](double u, double v) {
            const double warp = 0.45 * noise.Fractal(u, v, 2, 3) + 0.08 * noise.Fractal(u, v, 8, 2);
            const double s = std::sin(2 * kPi * (v * 6.0 + u * 1.0 + warp));
            // The threshold wanders, so stripes swell, taper to points and break off.
            const double threshold = 0.6 + 1.1 * noise.Fractal(u + 0.3, v + 0.6, 3, 3);
            const double stripe = Smooth(threshold, threshold + 0.06, s);
            const QColor fur = SwatchCanvas::Mix(QColor(0xF2, 0x8A, 0x1E), QColor(0xFF, 0xC0, 0x6A),
                                                 0.5 + 0.5 * noise.Fractal(u, v, 3, 3));
            return SwatchCanvas::Mix(fur, QColor(0x22, 0x16, 0x10), stripe);
        },
        2);
    return canvas.Image();
}

QImage NatureSwatches::Galaxy() {
    SwatchCanvas canvas(Qt::black);
    const PeriodicNoise noise(0x6A1A);
    canvas.Fill([&](double u, double v) {
        const double cloud = 0.5 + 0.5 * noise.Fractal(u, v, 2, 6, 0.55);
        // The offsets in u and v read other regions of the same noise, so pink, blue and the base
        // cloud do not follow one outline.
        const double pink = Smooth(0.55, 0.8, 0.5 + 0.5 * noise.Fractal(u + 0.71, v + 0.29, 3, 5, 0.55));
        const double blue = Smooth(0.5, 0.8, 0.5 + 0.5 * noise.Fractal(u + 0.43, v + 0.17, 2, 5, 0.6));
        QColor c =
            SwatchCanvas::Mix(QColor(0x0B, 0x07, 0x26), QColor(0x3A, 0x1C, 0x6E), Smooth(0.3, 0.8, cloud));
        c = SwatchCanvas::Mix(c, QColor(0xD6, 0x4F, 0xA8), pink * 0.75);
        // Blue is held back where pink is strong, so the two do not mix into a muddy tone.
        c = SwatchCanvas::Mix(c, QColor(0x3F, 0xA9, 0xE8), blue * 0.55 * (1.0 - pink));
        return c;
    });
    Rng rng(0x6A1B);
    struct Star {
        QPointF at;
        double r;
        double a;
    };
    std::vector<Star> stars;
    for (int i = 0; i < 150; ++i) {
        const double big = rng.Uniform();
        // Cubing favours small stars: a value of 0.5 gives a radius of 0.575, against a largest
        // radius of about 1.8.
        stars.push_back({QPointF(rng.Uniform(0, S), rng.Uniform(0, S)), 0.4 + 1.4 * big * big * big,
                         rng.Uniform(0.4, 1.0)});
    }
    canvas.DrawWrapped([&](QPainter& p) {
        p.setPen(Qt::NoPen);
        for (const Star& s : stars) {
            // Only stars drawn from values above about 0.83 are large enough for a glow, which is
            // painted first so the core stays crisp on top.
            if (s.r > 1.2) {
                QRadialGradient glow(s.at, s.r * 4.0);
                glow.setColorAt(0, QColor(255, 255, 255, 120));
                glow.setColorAt(1, QColor(200, 180, 255, 0));
                p.setBrush(glow);
                p.drawEllipse(s.at, s.r * 4.0, s.r * 4.0);
            }
            p.setBrush(QColor(255, 255, 255, static_cast<int>(255 * s.a)));
            p.drawEllipse(s.at, s.r, s.r);
        }
    });
    return canvas.Image();
}

QImage NatureSwatches::Camouflage() {
    SwatchCanvas canvas(Qt::white);
    const PeriodicNoise noise(0xCA30);
    canvas.Fill(
        [&](double u, double v) {
            const double a = noise.Fractal(u, v, 3, 4, 0.5);
            const double b = noise.Fractal(u + 0.5, v + 0.31, 3, 4, 0.5);
            QColor c(0x7D, 0x8A, 0x4E);
            // The order of the tests is the order of the layers: a later match replaces an earlier
            // one, so a = 0.3 and b = 0.3 give brown. The last test excludes the first two, so the
            // darkest patches replace only the base green.
            if (a > 0.12) {
                c = QColor(0x4B, 0x5A, 0x2E);
            }
            if (b > 0.22) {
                c = QColor(0x8E, 0x6C, 0x44);
            }
            if (a < -0.22 && b < 0.0) {
                c = QColor(0x2A, 0x2C, 0x1E);
            }
            return c;
        },
        2);
    return canvas.Image();
}

QImage NatureSwatches::Clouds() {
    SwatchCanvas canvas(Qt::white);
    const PeriodicNoise noise(0xC10D);
    canvas.Fill([&](double u, double v) {
        const double n = noise.Fractal(u, v, 3, 5, 0.5);
        const double cover = Smooth(-0.05, 0.35, n);
        // The same noise is read a little further along v, so the difference shows where the cloud
        // thickens in that direction. It must use the same settings as n. Values of 0.5 and 0.3
        // give 0.2, which is a shadow weight of 0.4 below; negative differences are cut to zero.
        const double shade = Smooth(0.1, 0.6, noise.Fractal(u, v + 0.015, 3, 5, 0.5)) - Smooth(0.1, 0.6, n);
        const QColor sky = SwatchCanvas::Mix(QColor(0x6C, 0xBE, 0xF2), QColor(0x9E, 0xD8, 0xFA),
                                             0.5 + 0.5 * noise.Fractal(u, v, 1, 2));
        const QColor cloud =
            SwatchCanvas::Mix(Qt::white, QColor(0xC8, 0xD8, 0xEC), std::max(0.0, shade) * 2.0);
        return SwatchCanvas::Mix(sky, cloud, cover);
    });
    return canvas.Image();
}
