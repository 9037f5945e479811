/*
 * Generates, filters, mixes and finishes sample buffers. Sources such as WhiteNoise and Impulses
 * return new buffers, Mix and AddTone add into an existing one, and Normalise and FadeEnds change
 * it in place. Random sources consume the caller's Rng, so the order of calls affects the sound.
 */
#include "SoundOps.h"

#include <algorithm>
#include <cmath>
#include <numbers>

int SoundOps::Samples(double seconds) {
    return static_cast<int>(std::lround(seconds * kRate));
}

SoundOps::Buffer SoundOps::WhiteNoise(int count, Rng& rng) {
    Buffer out(static_cast<size_t>(count));
    for (float& s : out) {
        s = static_cast<float>(rng.Uniform(-1.0, 1.0));
    }
    return out;
}

SoundOps::Buffer SoundOps::Filter(const Buffer& in, Biquad filter) {
    Buffer out(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        out[i] = static_cast<float>(filter.Process(in[i]));
    }
    return out;
}

SoundOps::Buffer SoundOps::Impulses(int count, double perSecond, Rng& rng) {
    Buffer out(static_cast<size_t>(count), 0.0f);
    // The rate becomes a chance per sample: 441 clicks per second give 0.01.
    const double chance = perSecond / kRate;
    for (float& s : out) {
        if (rng.Chance(chance)) {
            const double h = rng.Uniform(0.2, 1.0);
            s = static_cast<float>(rng.Chance(0.5) ? h : -h);
        }
    }
    return out;
}

void SoundOps::Mix(Buffer& out, const Buffer& in, double gain) {
    const size_t n = std::min(out.size(), in.size());
    for (size_t i = 0; i < n; ++i) {
        out[i] = static_cast<float>(out[i] + gain * in[i]);
    }
}

void SoundOps::AddTone(Buffer& out, const Tone& tone) {
    const int first = Samples(tone.start);
    // After seven time constants the decay is down to about a thousandth, so the tone can stop
    // there.
    const int length = Samples(tone.attack + tone.decay * 7.0);
    double phase = 0;
    for (int i = 0; i < length && first + i < static_cast<int>(out.size()); ++i) {
        const double t = i / kRate;
        const double g = std::min(1.0, t / tone.glide);
        const double f = tone.f0 * std::pow(tone.f1 / tone.f0, g);
        // Adding up the phase keeps the wave continuous while the frequency glides.
        phase += 2.0 * std::numbers::pi * f / kRate;
        const double env =
            std::min(1.0, t / tone.attack) * std::exp(-std::max(0.0, t - tone.attack) / tone.decay);
        // A tone with a negative start skips these samples, but its phase and envelope still
        // advance.
        if (first + i >= 0) {
            out[static_cast<size_t>(first + i)] += static_cast<float>(tone.gain * env * std::sin(phase));
        }
    }
}

// The source needs at least loopLength + fadeLength samples, and fadeLength must not exceed
// loopLength.
SoundOps::Buffer SoundOps::MakeLoop(const Buffer& source, int loopLength, int fadeLength) {
    Buffer out(source.begin(), source.begin() + loopLength);
    for (int i = 0; i < fadeLength; ++i) {
        const double w = (i + 0.5) / fadeLength * std::numbers::pi / 2.0;
        const double head = source[static_cast<size_t>(i)];
        const double tail = source[static_cast<size_t>(loopLength + i)];
        out[static_cast<size_t>(i)] = static_cast<float>(tail * std::cos(w) + head * std::sin(w));
    }
    return out;
}

void SoundOps::Normalise(Buffer& buffer, double rms, double peakLimit) {
    double sum = 0;
    double peak = 0;
    for (const float s : buffer) {
        sum += static_cast<double>(s) * s;
        peak = std::max(peak, static_cast<double>(std::fabs(s)));
    }
    // Silence has no level to scale from; returning here avoids a division by zero.
    if (buffer.empty() || sum <= 0) {
        return;
    }
    double gain = rms / std::sqrt(sum / static_cast<double>(buffer.size()));
    // The peak limit wins over the level. A gain of 2 on a peak of 0.8 gives 1.6; with a limit of
    // 0.9 the gain drops to 1.125.
    if (peak * gain > peakLimit) {
        gain = peakLimit / peak;
    }
    for (float& s : buffer) {
        s = static_cast<float>(s * gain);
    }
}

void SoundOps::FadeEnds(Buffer& buffer, int fadeIn, int fadeOut) {
    const int n = static_cast<int>(buffer.size());
    // Stops at the buffer's end if the fade is longer. A length of 0 skips the loop and its
    // division.
    for (int i = 0; i < std::min(fadeIn, n); ++i) {
        buffer[static_cast<size_t>(i)] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    }
    for (int i = 0; i < std::min(fadeOut, n); ++i) {
        buffer[static_cast<size_t>(n - 1 - i)] *= static_cast<float>(i) / static_cast<float>(fadeOut);
    }
}
