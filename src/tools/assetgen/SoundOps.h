#pragma once

#include "Biquad.h"
#include "Rng.h"

#include <cstddef>
#include <vector>

// Small building blocks of the sound generators, working on mono float buffers at 44.1 kHz.
// Pure functions over their arguments (an Rng passed in advances); any thread.
class SoundOps {
public:
    using Buffer = std::vector<float>;
    static constexpr double kRate = 44100.0;

    static int Samples(double seconds);

    static Buffer WhiteNoise(int count, Rng& rng);
    // Runs `in` through `filter` (its state carries on from previous use).
    static Buffer Filter(const Buffer& in, Biquad filter);
    // Sparse clicks: on average `perSecond` single-sample impulses of random height and sign.
    static Buffer Impulses(int count, double perSecond, Rng& rng);

    // out += gain * in, over the shorter length.
    static void Mix(Buffer& out, const Buffer& in, double gain);
    // Multiplies sample i by f(time of sample i in seconds).
    template <typename F> static void Shape(Buffer& buffer, F f) {
        for (std::size_t i = 0; i < buffer.size(); ++i) {
            buffer[i] = static_cast<float>(buffer[i] * f(static_cast<double>(i) / kRate));
        }
    }

    // A decaying sine whose frequency glides exponentially from `f0` to `f1` over `glide`
    // seconds, added at `start`: the bubble, bell and pop of the play-once sounds.
    struct Tone {
        double start = 0;
        double f0 = 440;
        double f1 = 440;
        double glide = 0.1;
        double attack = 0.003;
        double decay = 0.1; // time constant of the exponential decay, seconds
        double gain = 0.5;
    };
    static void AddTone(Buffer& out, const Tone& tone);

    // Turns a buffer of loopLength + fadeLength samples into a loop of loopLength samples whose end
    // runs on into its start: the first fadeLength samples are an equal-power crossfade from the
    // tail (the samples after the loop) into the head. The sample after the last one is therefore
    // exactly the sample that followed it in the source.
    static Buffer MakeLoop(const Buffer& source, int loopLength, int fadeLength);

    // Scales to `rms`, then down further if a peak would pass `peakLimit`.
    static void Normalise(Buffer& buffer, double rms, double peakLimit);
    // Linear fade-in and fade-out over the given number of samples, for play-once sounds.
    static void FadeEnds(Buffer& buffer, int fadeIn, int fadeOut);
};
