/*
 * Writes a fixed 44-byte header and then the samples into one byte array, putting numbers out low
 * byte first by shifting, so the result does not depend on the byte order of the host.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

void PutU32(QByteArray& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
}

void PutU16(QByteArray& out, std::uint16_t v) {
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>((v >> 8) & 0xFF));
}

} // namespace

QByteArray WavWriter::EncodeMono16(const std::vector<float>& samples, int sampleRate) {
    constexpr std::uint16_t kChannels = 1;
    constexpr std::uint16_t kBits = 16;
    constexpr std::uint16_t kBlockAlign = kChannels * kBits / 8;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBlockAlign);

    QByteArray out;
    out.reserve(static_cast<qsizetype>(44 + dataBytes));
    out.append("RIFF", 4);
    // The RIFF size leaves out the tag and this field itself: 44 - 8 = 36 header bytes, plus the
    // data.
    PutU32(out, 36 + dataBytes);
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    PutU32(out, 16);
    PutU16(out, 1); // PCM
    PutU16(out, kChannels);
    PutU32(out, static_cast<std::uint32_t>(sampleRate));
    PutU32(out, static_cast<std::uint32_t>(sampleRate) * kBlockAlign);
    PutU16(out, kBlockAlign);
    PutU16(out, kBits);
    out.append("data", 4);
    PutU32(out, dataBytes);
    for (const float s : samples) {
        // Clipping has to come before the conversion: 2.0 would scale to 65534, which does not fit
        // 16 bits. The ends map to -32767 and 32767.
        const double clipped = std::clamp(static_cast<double>(s), -1.0, 1.0);
        const auto v = static_cast<std::int16_t>(std::lround(clipped * 32767.0));
        PutU16(out, static_cast<std::uint16_t>(v));
    }
    return out;
}
