/*
 * Computes a coverage value for each pixel of a brush dab and converts the result to an image.
 * Render picks a maker method by name, the maker fills a Field, and ToImage turns that into alpha.
 * Most makers multiply a radial outline by a texture, while the spray and splatter stamp small
 * circles. Noise and random generators are local to each call with constant seeds, so calls share
 * no changing state, but adding or reordering random draws changes the pixels that follow.
 */
#include "BrushShapeGenerator.h"

#include "PeriodicNoise.h"
#include "Rng.h"
#include "Shaping.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr auto Smooth = &Shaping::Smooth;

constexpr int N = BrushShapeGenerator::kSize;
// This is 64.0, the corner shared by the four middle pixels. Pixel centres lie half a pixel off
// it, so the smallest radius is about 0.71 and Angle is not asked for the direction of a zero
// vector.
constexpr double kCentre = N / 2.0;

// Distance of pixel (x, y)'s centre from the image centre, and its angle.
double Radius(int x, int y) {
    return std::hypot(x + 0.5 - kCentre, y + 0.5 - kCentre);
}
double Angle(int x, int y) {
    return std::atan2(y + 0.5 - kCentre, x + 0.5 - kCentre);
}

// Stamps an anti-aliased filled circle into a field, keeping the larger coverage.
void StampCircle(std::vector<float>& field, double cx, double cy, double r, double strength) {
    // The box reaches one pixel past the circle to include its soft rim and is cut to the image. A
    // circle wholly outside gives an empty range, so nothing is written.
    const int x0 = std::max(0, static_cast<int>(std::floor(cx - r - 1)));
    const int x1 = std::min(N - 1, static_cast<int>(std::ceil(cx + r + 1)));
    const int y0 = std::max(0, static_cast<int>(std::floor(cy - r - 1)));
    const int y1 = std::min(N - 1, static_cast<int>(std::ceil(cy + r + 1)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            // Coverage falls from full at r - 0.5 to zero at r + 0.5. Circles with r below 0.5
            // therefore stay partly transparent: r = 0.3 peaks at 0.8 times the strength.
            const double cover = std::clamp(r + 0.5 - d, 0.0, 1.0) * strength;
            float& v = field[static_cast<size_t>(y * N + x)];
            v = std::max(v, static_cast<float>(cover));
        }
    }
}

// Low-frequency wobble of a radius around the circle, from noise sampled on a ring so that it is
// continuous across the angle's wrap-around.
double RingWobble(const PeriodicNoise& noise, double angle, int period) {
    // The ring has radius 0.125 around (0.5, 0.5) in noise space. Angles pi and -pi land on the
    // same point, so the outline closes without a step.
    const double u = 0.5 + 0.5 * std::cos(angle) * 0.25;
    const double v = 0.5 + 0.5 * std::sin(angle) * 0.25;
    return noise.Fractal(u, v, period, 3);
}

} // namespace

QImage BrushShapeGenerator::ToImage(const Field& alpha) {
    QImage image(N, N, QImage::Format_ARGB32);
    for (int y = 0; y < N; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < N; ++x) {
            const double a = std::clamp(static_cast<double>(alpha[static_cast<size_t>(y * N + x)]), 0.0, 1.0);
            // Colour stays white even where alpha is zero, which the non-premultiplied format can
            // hold. Coverage 0.36 becomes alpha 92.
            line[x] = qRgba(255, 255, 255, static_cast<int>(std::lround(a * 255.0)));
        }
    }
    return image;
}

BrushShapeGenerator::Field BrushShapeGenerator::Disc(double radius, double hardness) {
    Field f(static_cast<size_t>(N * N));
    const double inner = radius * hardness;
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            const double r = Radius(x, y);
            double a;
            // A fade narrower than one pixel would give jagged edges, and hardness 1 would leave
            // it no width at all, so a one-pixel ramp replaces it. Radius 60 with hardness 1 is
            // solid to 59.5, half covered at 60 and empty from 60.5.
            if (radius - inner < 1.0) {
                a = std::clamp(radius + 0.5 - r, 0.0, 1.0);
            } else {
                a = 1.0 - Smooth(inner, radius, r);
            }
            f[static_cast<size_t>(y * N + x)] = static_cast<float>(a);
        }
    }
    return f;
}

QImage BrushShapeGenerator::Render(const QString& typeName) const {
    using Maker = Field (BrushShapeGenerator::*)() const;
    // A brush kind added to BrushKindList needs a row here as well. Two kinds may share a maker,
    // as Bucket and Tech_Pen do.
    static const std::vector<std::pair<QString, Maker>> makers = {
        {QStringLiteral("Eraser"), &BrushShapeGenerator::Eraser},
        {QStringLiteral("Bucket"), &BrushShapeGenerator::HardDisc},
        {QStringLiteral("Brush"), &BrushShapeGenerator::SoftRound},
        {QStringLiteral("Big_Brush"), &BrushShapeGenerator::BigBristleRound},
        {QStringLiteral("Pencil"), &BrushShapeGenerator::Pencil},
        {QStringLiteral("Watercolor"), &BrushShapeGenerator::Watercolor},
        {QStringLiteral("Airbrush"), &BrushShapeGenerator::Airbrush},
        {QStringLiteral("Spray"), &BrushShapeGenerator::Spray},
        {QStringLiteral("Pastel"), &BrushShapeGenerator::Pastel},
        {QStringLiteral("Splatter"), &BrushShapeGenerator::Splatter},
        {QStringLiteral("Marker"), &BrushShapeGenerator::Marker},
        {QStringLiteral("Tech_Pen"), &BrushShapeGenerator::HardDisc},
        {QStringLiteral("Ball_Pen"), &BrushShapeGenerator::BallPen},
        {QStringLiteral("Smudge"), &BrushShapeGenerator::Smudge},
    };
    for (const auto& [name, maker] : makers) {
        if (name == typeName) {
            return ToImage((this->*maker)());
        }
    }
    return {};
}

BrushShapeGenerator::Field BrushShapeGenerator::HardDisc() const {
    return Disc(60.0, 1.0);
}

BrushShapeGenerator::Field BrushShapeGenerator::SoftRound() const {
    // Solid out to 62 * 0.62 = 38.4 px, then fading to nothing at 62.
    return Disc(62.0, 0.62);
}

BrushShapeGenerator::Field BrushShapeGenerator::BigBristleRound() const {
    // A round dab with faint bristle streaks running across it, so wide strokes show a brushed
    // texture instead of a plastic-smooth band.
    Field f = Disc(62.0, 0.55);
    const PeriodicNoise noise(0xB16B0B);
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            // Across the image x covers just 0.15 of the noise range while y covers all of it, so
            // the pattern changes far more slowly along x and stretches into horizontal streaks.
            const double streak = noise.Fractal((x + 0.5) / N * 0.15, (y + 0.5) / N, 24, 3, 0.55);
            float& v = f[static_cast<size_t>(y * N + x)];
            // A streak value of 0 gives 0.9 and -1 gives 0.76; the clamp stops bright streaks from
            // raising coverage above the disc's own.
            v *= static_cast<float>(std::clamp(0.9 + 0.14 * streak, 0.0, 1.0));
        }
    }
    return f;
}

BrushShapeGenerator::Field BrushShapeGenerator::Pencil() const {
    // Graphite skips over the paper's tooth: a firm round tip broken up by fine grain.
    Field f = Disc(58.0, 0.8);
    const PeriodicNoise noise(0x9E7C11);
    Rng rng(0x9E7C12);
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            const double grain = noise.Fractal((x + 0.5) / N, (y + 0.5) / N, 64, 2, 0.6);
            // Drawn for pixels outside the disc too. Skipping those would shift the random
            // sequence and change the speckle of the pixels after them.
            const double speck = rng.Uniform();
            double g = 0.8 + 0.45 * grain + 0.3 * (speck - 0.5);
            g = std::clamp(g, 0.0, 1.0);
            // Squaring deepens the gaps in the grain: 0.9 drops to 0.81, but 0.5 drops to 0.25.
            f[static_cast<size_t>(y * N + x)] *= static_cast<float>(g * g);
        }
    }
    return f;
}

BrushShapeGenerator::Field BrushShapeGenerator::Watercolor() const {
    // Pigment collects where the wet edge dries: a pale, slightly uneven pool with a denser rim.
    Field f(static_cast<size_t>(N * N));
    const PeriodicNoise noise(0x3A7E5C);
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            const double r = Radius(x, y);
            const double edge = 54.0 + 5.0 * RingWobble(noise, Angle(x, y), 6);
            const double inside = 1.0 - Smooth(edge - 1.2, edge + 1.2, r);
            // A bell curve that peaks 3 px inside the wobbling edge, so the rim follows the
            // outline. With neutral bloom, coverage rises from 0.36 in the middle to 0.84 on the
            // rim.
            const double rim = std::exp(-std::pow((edge - 3.0 - r) / 3.2, 2.0));
            const double bloom = noise.Fractal((x + 0.5) / N, (y + 0.5) / N, 4, 4, 0.5);
            const double pool = 0.36 + 0.08 * bloom;
            f[static_cast<size_t>(y * N + x)] = static_cast<float>(inside * std::min(1.0, pool + 0.48 * rim));
        }
    }
    return f;
}

BrushShapeGenerator::Field BrushShapeGenerator::Airbrush() const {
    Field f(static_cast<size_t>(N * N));
    const double sigma = 21.0;
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            const double r = Radius(x, y);
            // On its own this still leaves about 0.01 at the middle of each image side, or alpha
            // 3, which is why the tail factor is needed.
            const double g = std::exp(-r * r / (2.0 * sigma * sigma));
            // Pull the tail to exactly zero before the image edge so the dab has no square border.
            const double tail = 1.0 - Smooth(50.0, 63.0, r);
            f[static_cast<size_t>(y * N + x)] = static_cast<float>(g * tail);
        }
    }
    return f;
}

BrushShapeGenerator::Field BrushShapeGenerator::Spray() const {
    Field f(static_cast<size_t>(N * N), 0.0f);
    Rng rng(0x5B2A71);
    for (int i = 0; i < 420; ++i) {
        // Denser in the middle, thinning out towards the edge, like the cone of a can.
        const double r = std::min(58.0, std::fabs(rng.Gaussian()) * 24.0);
        const double a = rng.Uniform(0.0, 2.0 * std::numbers::pi);
        // Dots shrink with distance: at 58 px the factor is 0.36, so the largest radius falls from
        // 1.6 to about 0.57.
        const double dotRadius = rng.Uniform(0.45, 1.6) * (1.0 - r / 90.0);
        // Keep to one random draw per call's arguments. C++ does not fix the order in which
        // arguments are evaluated, so two draws could swap between compilers.
        StampCircle(f, kCentre + r * std::cos(a), kCentre + r * std::sin(a), dotRadius,
                    rng.Uniform(0.55, 1.0));
    }
    return f;
}

BrushShapeGenerator::Field BrushShapeGenerator::Pastel() const {
    // Chalk leaves powder on the paper's ridges and misses the valleys: a ragged round dab whose
    // coverage is broken by a coarse and a fine grain.
    Field f(static_cast<size_t>(N * N));
    const PeriodicNoise noise(0xC4A1C0);
    Rng rng(0xC4A1C1);
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            const double u = (x + 0.5) / N;
            const double v = (y + 0.5) / N;
            const double r = Radius(x, y);
            // Noise is read at the pixel's own position, not on a ring as in RingWobble, so the
            // limit also varies along a radius and the outline turns ragged.
            const double edge = 52.0 + 7.0 * noise.Fractal(u, v, 8, 3);
            const double body = 1.0 - Smooth(edge - 10.0, edge, r);
            const double tooth = noise.Fractal(u, v, 48, 2, 0.7);
            const double coarse = noise.Fractal(u, v, 10, 2);
            const double dust = rng.Uniform();
            // The fine grain weighs most: with the other terms neutral, a tooth of 0.7 gives full
            // coverage and -1 is clamped to bare paper.
            const double cover =
                std::clamp(0.58 + 0.6 * tooth + 0.25 * coarse + 0.2 * (dust - 0.5), 0.0, 1.0);
            f[static_cast<size_t>(y * N + x)] = static_cast<float>(body * cover);
        }
    }
    return f;
}

BrushShapeGenerator::Field BrushShapeGenerator::Splatter() const {
    Field f(static_cast<size_t>(N * N), 0.0f);
    const PeriodicNoise noise(0x5A1A77);
    // The central splash: a blob with a lumpy outline.
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            const double r = Radius(x, y);
            const double edge = 27.0 + 9.0 * RingWobble(noise, Angle(x, y), 9);
            f[static_cast<size_t>(y * N + x)] = static_cast<float>(std::clamp(edge + 0.5 - r, 0.0, 1.0));
        }
    }
    Rng rng(0x5A1A78);
    // Drops thrown outwards, each with a smaller trailing droplet towards the centre.
    for (int i = 0; i < 16; ++i) {
        const double a = rng.Uniform(0.0, 2.0 * std::numbers::pi);
        const double dist = rng.Uniform(30.0, 56.0);
        // Farther drops are smaller: the factor is 0.775 at 30 px and 0.45 at 56 px, where the
        // largest radius is 2.7 and still fits in the image.
        const double size = rng.Uniform(1.6, 6.0) * (1.15 - dist / 80.0);
        const double cx = kCentre + dist * std::cos(a);
        const double cy = kCentre + dist * std::sin(a);
        StampCircle(f, cx, cy, size, 1.0);
        // Measured from the drop's centre, so the droplet lies 2 to 5 px beyond the drop's inner
        // edge. Subtracting the outward direction places it towards the middle.
        const double back = size + rng.Uniform(2.0, 5.0);
        StampCircle(f, cx - back * std::cos(a), cy - back * std::sin(a), size * 0.45, 1.0);
    }
    // A mist of tiny specks.
    for (int i = 0; i < 40; ++i) {
        // These draws continue the sequence used for the drops, so changing the drop loop moves
        // the specks too.
        const double a = rng.Uniform(0.0, 2.0 * std::numbers::pi);
        const double dist = rng.Uniform(34.0, 60.0);
        StampCircle(f, kCentre + dist * std::cos(a), kCentre + dist * std::sin(a), rng.Uniform(0.5, 1.3),
                    1.0);
    }
    return f;
}

BrushShapeGenerator::Field BrushShapeGenerator::Marker() const {
    // Felt lays an even film; the edge is crisp but not razor-sharp, and ink pools slightly there.
    Field f(static_cast<size_t>(N * N));
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            const double r = Radius(x, y);
            const double inside = 1.0 - Smooth(57.0, 61.0, r);
            // Peaks at 57 px, where the outer fade begins, giving 0.88 + 0.06 = 0.94. The sum
            // cannot pass 1, so it needs no clamp.
            const double pooling = 0.06 * std::exp(-std::pow((57.0 - r) / 3.0, 2.0));
            f[static_cast<size_t>(y * N + x)] = static_cast<float>(inside * (0.88 + pooling));
        }
    }
    return f;
}

BrushShapeGenerator::Field BrushShapeGenerator::BallPen() const {
    Field f(static_cast<size_t>(N * N));
    const PeriodicNoise noise(0xBA11E7);
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            const double r = Radius(x, y);
            const double edge = 58.0 + 2.2 * RingWobble(noise, Angle(x, y), 5);
            const double inside = std::clamp(edge + 0.5 - r, 0.0, 1.0);
            // Slight unevenness in the ink around 0.96, capped at 1 when it is applied below.
            const double ink = 0.96 + 0.04 * noise.Fractal((x + 0.5) / N, (y + 0.5) / N, 16, 2);
            f[static_cast<size_t>(y * N + x)] = static_cast<float>(inside * std::min(1.0, ink));
        }
    }
    return f;
}

BrushShapeGenerator::Field BrushShapeGenerator::Smudge() const {
    Field f(static_cast<size_t>(N * N));
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            // The clamp matters in the corners, about 90 px out: past t = 1 the cosine climbs
            // again and would leave coverage near 0.36 there. Inside, coverage runs from 0.85 at
            // the centre through 0.425 at 31 px to zero at 62.
            const double t = std::clamp(Radius(x, y) / 62.0, 0.0, 1.0);
            const double a = 0.5 + 0.5 * std::cos(t * std::numbers::pi);
            f[static_cast<size_t>(y * N + x)] = static_cast<float>(0.85 * a);
        }
    }
    return f;
}

BrushShapeGenerator::Field BrushShapeGenerator::Eraser() const {
    // Solid to 46.8 px, with the remaining 13.2 px fading out.
    return Disc(60.0, 0.78);
}
