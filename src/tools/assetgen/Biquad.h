#pragma once

// Second-order IIR filter (the usual audio-cookbook biquads), direct form I. Coefficients may be
// changed between samples to sweep a filter; the state is kept. Not thread-safe.
class Biquad {
public:
    static Biquad LowPass(double sampleRate, double frequency, double q = 0.7071);
    static Biquad HighPass(double sampleRate, double frequency, double q = 0.7071);
    // Band-pass with 0 dB gain at the centre frequency.
    static Biquad BandPass(double sampleRate, double frequency, double q);

    void SetLowPass(double sampleRate, double frequency, double q = 0.7071);
    void SetHighPass(double sampleRate, double frequency, double q = 0.7071);
    void SetBandPass(double sampleRate, double frequency, double q);

    double Process(double x);

private:
    void SetNormalised(double b0, double b1, double b2, double a0, double a1, double a2);

    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};
