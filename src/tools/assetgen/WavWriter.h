#pragma once

#include <QByteArray>
#include <vector>

// Encodes mono samples as a canonical PCM WAV file: a RIFF "WAVE" with one "fmt " chunk
// (PCM, 1 channel, 16 bits) and one "data" chunk, little-endian. Samples are floats in [-1, 1];
// values outside are clipped. Pure function; any thread.
class WavWriter {
public:
    static constexpr int kSampleRate = 44100;

    static QByteArray EncodeMono16(const std::vector<float>& samples, int sampleRate = kSampleRate);
};
