/*
 * Builds three short interface sounds out of noise and tones. Each sound starts from a silent
 * buffer, mixes or adds its parts into it, fades the ends and normalises last, so the level is set
 * on the finished shape. Render only picks the method by name.
 */
#include "UiSoundGenerator.h"

#include <cmath>

namespace {
using Buffer = SoundOps::Buffer;
constexpr double kRate = SoundOps::kRate;
} // namespace

QStringList UiSoundGenerator::Names() {
    return {QStringLiteral("click"), QStringLiteral("pop"), QStringLiteral("success")};
}

SoundOps::Buffer UiSoundGenerator::Render(const QString& name) const {
    if (name == QLatin1String("click")) {
        return Click();
    }
    if (name == QLatin1String("pop")) {
        return Pop();
    }
    if (name == QLatin1String("success")) {
        return Success();
    }
    return {};
}

SoundOps::Buffer UiSoundGenerator::Click() {
    Rng rng(0xC11C);
    const int n = SoundOps::Samples(0.06);
    Buffer tap = SoundOps::Filter(SoundOps::WhiteNoise(n, rng), Biquad::BandPass(kRate, 3000.0, 1.2));
    // The gain falls to about 0.37 at t = 0.0025 and to about 0.018 at t = 0.01, so the noise is
    // gone long before the buffer ends.
    SoundOps::Shape(tap, [](double t) { return std::exp(-t / 0.0025); });
    Buffer out(static_cast<size_t>(n), 0.0f);
    SoundOps::Mix(out, tap, 0.8);
    SoundOps::AddTone(out, {0.0, 1900.0, 1700.0, 0.01, 0.0005, 0.008, 0.35});
    SoundOps::FadeEnds(out, 4, SoundOps::Samples(0.01));
    SoundOps::Normalise(out, 0.15, 0.7);
    return out;
}

SoundOps::Buffer UiSoundGenerator::Pop() {
    const int n = SoundOps::Samples(0.14);
    Buffer out(static_cast<size_t>(n), 0.0f);
    SoundOps::AddTone(out, {0.0, 320.0, 980.0, 0.045, 0.002, 0.03, 0.9});
    // Both frequencies are double those of the tone above, so this one stays an octave higher
    // throughout, at a sixth of its level.
    SoundOps::AddTone(out, {0.0, 640.0, 1960.0, 0.045, 0.001, 0.012, 0.15});
    SoundOps::FadeEnds(out, 8, SoundOps::Samples(0.03));
    SoundOps::Normalise(out, 0.2, 0.75);
    return out;
}

SoundOps::Buffer UiSoundGenerator::Success() {
    // C5 E5 G5 C6, each a soft bell: fundamental with a quieter octave and twelfth.
    const int n = SoundOps::Samples(1.0);
    Buffer out(static_cast<size_t>(n), 0.0f);
    const double notes[] = {523.25, 659.26, 783.99, 1046.5};
    for (int k = 0; k < 4; ++k) {
        // The starts are 0, 0.085, 0.17 and 0.255, closer together than the decay of 0.16, so the
        // notes ring into each other.
        const double start = 0.085 * k;
        const double decay = k == 3 ? 0.32 : 0.16;
        const double f = notes[k];
        SoundOps::AddTone(out, {start, f, f, 1.0, 0.004, decay, 0.5});
        // The partials get shorter decays than the fundamental: with 0.16 they have 0.08 and
        // 0.048, so the brightness fades first.
        SoundOps::AddTone(out, {start, 2 * f, 2 * f, 1.0, 0.003, decay * 0.5, 0.12});
        SoundOps::AddTone(out, {start, 3 * f, 3 * f, 1.0, 0.002, decay * 0.3, 0.05});
    }
    SoundOps::FadeEnds(out, 8, SoundOps::Samples(0.1));
    SoundOps::Normalise(out, 0.16, 0.8);
    return out;
}
