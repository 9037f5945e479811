#include "BrushSoundGenerator.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace {

using Buffer = SoundOps::Buffer;
constexpr double kRate = SoundOps::kRate;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Noise through a filter, with the filter's start-up transient run off before the first sample.
Buffer FilteredNoise(int count, Rng& rng, Biquad filter) {
    const int preroll = SoundOps::Samples(0.05);
    Buffer noise = SoundOps::WhiteNoise(count + preroll, rng);
    Buffer out = SoundOps::Filter(noise, filter);
    return Buffer(out.begin() + preroll, out.end());
}

Buffer FilteredImpulses(int count, double perSecond, Rng& rng, Biquad filter) {
    return SoundOps::Filter(SoundOps::Impulses(count, perSecond, rng), filter);
}

// A slow periodic swell with `cycles` whole periods per `period` seconds, between lo and 1, so a
// loop of that length carries the modulation across its seam.
double Swell(double t, double period, int cycles, double lo) {
    const double s = 0.5 - 0.5 * std::cos(kTwoPi * cycles * t / period);
    return lo + (1.0 - lo) * s;
}

} // namespace

BrushSoundGenerator::Sound BrushSoundGenerator::Render(const QString& typeName) const {
    struct LoopRecipe {
        const char* name;
        double seconds;
        std::uint64_t seed;
        double rms;
        std::function<Buffer(int, Rng&)> make;
    };
    const std::vector<LoopRecipe> loops = {
        {"Pencil", 1.6, 0x50E1, 0.12, &BrushSoundGenerator::Pencil},
        {"Pastel", 1.6, 0x5A57, 0.12, &BrushSoundGenerator::Pastel},
        {"Brush", 2.0, 0xB125, 0.11, [](int n, Rng& r) { return SoftBrush(n, r, 1.0); }},
        {"Big_Brush", 2.0, 0xB1B2, 0.12, [](int n, Rng& r) { return SoftBrush(n, r, 0.6); }},
        {"Watercolor", 2.0, 0x3A7E, 0.1, &BrushSoundGenerator::Watercolor},
        {"Airbrush", 1.5, 0xA1B2, 0.07, [](int n, Rng& r) { return Hiss(n, r, 1800.0, 7000.0, 0.05); }},
        {"Spray", 1.5, 0x5B2A, 0.1, [](int n, Rng& r) { return Hiss(n, r, 3500.0, 14000.0, 0.35); }},
        {"Marker", 1.6, 0x3A2C, 0.11, &BrushSoundGenerator::Marker},
        {"Tech_Pen", 1.4, 0x7EC4, 0.08, &BrushSoundGenerator::TechPen},
        {"Ball_Pen", 1.4, 0xBA11, 0.09, &BrushSoundGenerator::BallPen},
        {"Smudge", 1.8, 0x5D6E, 0.1, &BrushSoundGenerator::Smudge},
        {"Eraser", 1.6, 0xE2A5, 0.12, &BrushSoundGenerator::Eraser},
    };
    for (const LoopRecipe& recipe : loops) {
        if (typeName == QLatin1String(recipe.name)) {
            Rng rng(recipe.seed);
            const int loopLength = SoundOps::Samples(recipe.seconds);
            const int fade = SoundOps::Samples(kLoopFade);
            Buffer raw = recipe.make(loopLength + fade, rng);
            Buffer loop = SoundOps::MakeLoop(raw, loopLength, fade);
            SoundOps::Normalise(loop, recipe.rms, 0.89);
            return {std::move(loop), true};
        }
    }
    if (typeName == QLatin1String("Bucket")) {
        Rng rng(0xB0C7);
        return {Bloop(rng), false};
    }
    if (typeName == QLatin1String("Splatter")) {
        Rng rng(0x5A1A);
        return {Splat(rng), false};
    }
    return {};
}

Buffer BrushSoundGenerator::Pencil(int n, Rng& rng) {
    // Graphite on paper: a papery band of noise plus dense tiny scratches of the grain.
    Buffer out = FilteredNoise(n, rng, Biquad::BandPass(kRate, 3200.0, 0.9));
    SoundOps::Mix(out, FilteredNoise(n, rng, Biquad::HighPass(kRate, 7000.0)), 0.25);
    SoundOps::Mix(out, FilteredImpulses(n, 260.0, rng, Biquad::BandPass(kRate, 4500.0, 2.5)), 3.0);
    const double period = 1.6;
    SoundOps::Shape(out, [&](double t) { return Swell(t, period, 4, 0.55); });
    return out;
}

Buffer BrushSoundGenerator::Pastel(int n, Rng& rng) {
    // Chalk is coarser and duller than graphite: lower band, fewer but heavier scrapes, some dust.
    Buffer out = FilteredNoise(n, rng, Biquad::BandPass(kRate, 1700.0, 0.7));
    SoundOps::Mix(out, FilteredImpulses(n, 110.0, rng, Biquad::BandPass(kRate, 2400.0, 1.4)), 5.0);
    SoundOps::Mix(out, FilteredNoise(n, rng, Biquad::LowPass(kRate, 300.0)), 0.6);
    SoundOps::Shape(out, [&](double t) { return Swell(t, 1.6, 3, 0.45); });
    return out;
}

Buffer BrushSoundGenerator::SoftBrush(int n, Rng& rng, double body) {
    // Soft bristles: a low swish with a touch of bristle hiss, rising and falling with the strokes.
    // `body` lowers the swish for the wide brush.
    Buffer out = FilteredNoise(n, rng, Biquad::LowPass(kRate, 900.0 * body));
    out = SoundOps::Filter(out, Biquad::LowPass(kRate, 1400.0 * body));
    SoundOps::Mix(out, FilteredNoise(n, rng, Biquad::BandPass(kRate, 2600.0, 0.6)), 0.08);
    SoundOps::Shape(out, [&](double t) { return Swell(t, 2.0, 2, 0.35); });
    return out;
}

Buffer BrushSoundGenerator::Watercolor(int n, Rng& rng) {
    // A wet, soft wash with small water blips here and there.
    Buffer out = FilteredNoise(n, rng, Biquad::LowPass(kRate, 1100.0));
    SoundOps::Mix(out, FilteredNoise(n, rng, Biquad::BandPass(kRate, 320.0, 1.2)), 0.8);
    SoundOps::Shape(out, [&](double t) { return Swell(t, 2.0, 2, 0.5); });
    const double seconds = n / kRate;
    for (double t = rng.Uniform(0.02, 0.1); t < seconds - 0.05; t += rng.Uniform(0.09, 0.3)) {
        const double f = rng.Uniform(700.0, 1500.0);
        SoundOps::AddTone(out,
                          {t, f, f * rng.Uniform(1.3, 1.8), 0.02, 0.002, 0.012, rng.Uniform(0.015, 0.04)});
    }
    return out;
}

Buffer BrushSoundGenerator::Hiss(int n, Rng& rng, double lowCut, double highCut, double sputter) {
    // Compressed air through a nozzle; a can sputters a little as the paint comes out.
    Buffer out = FilteredNoise(n, rng, Biquad::HighPass(kRate, lowCut));
    out = SoundOps::Filter(out, Biquad::LowPass(kRate, highCut));
    Buffer flutter = FilteredNoise(n, rng, Biquad::LowPass(kRate, 18.0));
    double flutterPeak = 1e-9;
    for (const float f : flutter) {
        flutterPeak = std::max(flutterPeak, static_cast<double>(std::fabs(f)));
    }
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] =
            static_cast<float>(out[i] * (1.0 - sputter * 0.5 + sputter * 0.5 * flutter[i] / flutterPeak));
    }
    return out;
}

Buffer BrushSoundGenerator::Marker(int n, Rng& rng) {
    // Felt dragged over paper: a grainy mid band with a fast drag flutter and two short squeaks.
    Buffer out = FilteredNoise(n, rng, Biquad::BandPass(kRate, 1500.0, 1.0));
    Buffer drag = FilteredNoise(n, rng, Biquad::LowPass(kRate, 35.0));
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<float>(out[i] * (0.6 + 8.0 * std::fabs(drag[i])));
    }
    const double period = 1.6;
    for (const double start : {0.25, 1.05}) {
        const double f = rng.Uniform(2000.0, 2500.0);
        const int first = SoundOps::Samples(start);
        const int length = SoundOps::Samples(0.16);
        double phase = 0;
        for (int i = 0; i < length && first + i < n; ++i) {
            const double t = i / kRate;
            const double env = std::sin(std::numbers::pi * t / 0.16);
            phase += kTwoPi * f * (1.0 + 0.012 * std::sin(kTwoPi * 38.0 * t)) / kRate;
            out[static_cast<size_t>(first + i)] += static_cast<float>(0.12 * env * env * std::sin(phase));
        }
    }
    SoundOps::Shape(out, [&](double t) { return Swell(t, period, 2, 0.7); });
    return out;
}

Buffer BrushSoundGenerator::TechPen(int n, Rng& rng) {
    // A steel needle tip: thin, high and quiet, with tiny ticks over the paper fibres.
    Buffer out = FilteredNoise(n, rng, Biquad::BandPass(kRate, 5200.0, 2.2));
    SoundOps::Mix(out, FilteredImpulses(n, 70.0, rng, Biquad::BandPass(kRate, 6500.0, 3.0)), 2.0);
    SoundOps::Shape(out, [&](double t) { return Swell(t, 1.4, 4, 0.6); });
    return out;
}

Buffer BrushSoundGenerator::BallPen(int n, Rng& rng) {
    // A rolling ball: a narrow rolling tone of noise over a low rumble.
    Buffer out = FilteredNoise(n, rng, Biquad::BandPass(kRate, 950.0, 1.6));
    SoundOps::Mix(out, FilteredNoise(n, rng, Biquad::LowPass(kRate, 220.0)), 0.9);
    SoundOps::Mix(out, FilteredNoise(n, rng, Biquad::HighPass(kRate, 6000.0)), 0.05);
    SoundOps::Shape(out, [&](double t) { return Swell(t, 1.4, 3, 0.55); });
    return out;
}

Buffer BrushSoundGenerator::Smudge(int n, Rng& rng) {
    // A fingertip rubbing: soft, dull and slow.
    Buffer out = FilteredNoise(n, rng, Biquad::LowPass(kRate, 380.0));
    SoundOps::Mix(out, FilteredNoise(n, rng, Biquad::BandPass(kRate, 900.0, 0.7)), 0.12);
    SoundOps::Shape(out, [&](double t) { return Swell(t, 1.8, 3, 0.3); });
    return out;
}

Buffer BrushSoundGenerator::Eraser(int n, Rng& rng) {
    // Rubber rubbed back and forth: a thick mid band that surges on each rub, with a rubbery
    // resonance that squeaks a little at the turns.
    Buffer out = FilteredNoise(n, rng, Biquad::BandPass(kRate, 520.0, 1.1));
    SoundOps::Mix(out, FilteredNoise(n, rng, Biquad::BandPass(kRate, 1150.0, 9.0)), 2.2);
    const double period = 1.6;
    SoundOps::Shape(out, [&](double t) {
        const double rub = std::fabs(std::sin(std::numbers::pi * 4.0 * t / period));
        return 0.15 + 0.85 * std::pow(rub, 0.7);
    });
    return out;
}

Buffer BrushSoundGenerator::Bloop(Rng& rng) {
    // Paint poured into a shape: a round "bloop" rising in pitch, two smaller bubbles after it,
    // over a short soft pour.
    const int n = SoundOps::Samples(0.7);
    Buffer out = FilteredNoise(n, rng, Biquad::LowPass(kRate, 700.0));
    SoundOps::Shape(out, [](double t) { return 0.12 * std::exp(-t / 0.12); });
    SoundOps::AddTone(out, {0.0, 190.0, 560.0, 0.12, 0.004, 0.09, 0.8});
    SoundOps::AddTone(out, {0.16, 420.0, 900.0, 0.06, 0.003, 0.045, 0.35});
    SoundOps::AddTone(out, {0.27, 520.0, 1100.0, 0.05, 0.003, 0.035, 0.22});
    SoundOps::FadeEnds(out, 16, SoundOps::Samples(0.08));
    SoundOps::Normalise(out, 0.2, 0.89);
    return out;
}

Buffer BrushSoundGenerator::Splat(Rng& rng) {
    // A wet splat: a burst of noise whose brightness drops fast, a low thump, then droplets.
    const int n = SoundOps::Samples(0.55);
    Buffer noise = SoundOps::WhiteNoise(n, rng);
    Buffer out(static_cast<size_t>(n));
    Biquad sweep;
    for (int i = 0; i < n; ++i) {
        const double t = i / kRate;
        if (i % 32 == 0) {
            sweep.SetLowPass(kRate, 300.0 + 4200.0 * std::exp(-t / 0.04), 0.9);
        }
        const double env = std::min(1.0, t / 0.002) * std::exp(-t / 0.07);
        out[static_cast<size_t>(i)] = static_cast<float>(sweep.Process(noise[static_cast<size_t>(i)]) * env);
    }
    SoundOps::AddTone(out, {0.0, 140.0, 70.0, 0.06, 0.002, 0.05, 0.6});
    for (int k = 0; k < 5; ++k) {
        const double f = rng.Uniform(1200.0, 2400.0);
        SoundOps::AddTone(out,
                          {rng.Uniform(0.09, 0.38), f, f * 0.7, 0.01, 0.001, 0.008, rng.Uniform(0.05, 0.12)});
    }
    SoundOps::FadeEnds(out, 8, SoundOps::Samples(0.05));
    SoundOps::Normalise(out, 0.2, 0.89);
    return out;
}
