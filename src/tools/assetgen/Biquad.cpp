/*
 * Turns a cutoff frequency and a q into five filter coefficients, then filters a signal one sample
 * at a time. The setters replace coefficients and leave the sample history alone, while Process
 * updates just that history, so a caller can retune between samples without resetting the signal.
 */
#include "Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

struct Terms {
    double cosw;
    double alpha;
};

Terms TermsFor(double sampleRate, double frequency, double q) {
    // The clamp keeps w between 0 and pi, so sin(w) and, for a positive q, alpha stay positive. At
    // 44100 Hz the highest usable frequency is 21609 Hz. A q of zero would divide by zero below.
    const double f = std::clamp(frequency, 1.0, sampleRate * 0.49);
    const double w = 2.0 * std::numbers::pi * f / sampleRate;
    return {std::cos(w), std::sin(w) / (2.0 * q)};
}

} // namespace

Biquad Biquad::LowPass(double sampleRate, double frequency, double q) {
    Biquad b;
    b.SetLowPass(sampleRate, frequency, q);
    return b;
}

Biquad Biquad::HighPass(double sampleRate, double frequency, double q) {
    Biquad b;
    b.SetHighPass(sampleRate, frequency, q);
    return b;
}

Biquad Biquad::BandPass(double sampleRate, double frequency, double q) {
    Biquad b;
    b.SetBandPass(sampleRate, frequency, q);
    return b;
}

void Biquad::SetLowPass(double sampleRate, double frequency, double q) {
    const auto [c, a] = TermsFor(sampleRate, frequency, q);
    SetNormalised((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + a, -2 * c, 1 - a);
}

void Biquad::SetHighPass(double sampleRate, double frequency, double q) {
    const auto [c, a] = TermsFor(sampleRate, frequency, q);
    SetNormalised((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + a, -2 * c, 1 - a);
}

void Biquad::SetBandPass(double sampleRate, double frequency, double q) {
    const auto [c, a] = TermsFor(sampleRate, frequency, q);
    SetNormalised(a, 0, -a, 1 + a, -2 * c, 1 - a);
}

void Biquad::SetNormalised(double nb0, double nb1, double nb2, double a0, double na1, double na2) {
    // Dividing by a0 lets Process leave out that factor. The setters pass 1 + alpha, which is
    // above 1 for positive q.
    b0 = nb0 / a0;
    b1 = nb1 / a0;
    b2 = nb2 / a0;
    a1 = na1 / a0;
    a2 = na2 / a0;
}

double Biquad::Process(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    // Shift the older sample first; the other order would put x in both slots.
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
}
