/*
 * Checks generated sounds at three levels: the WAV encoder, the loop crossfade, and the finished
 * brush and interface sounds. Encoded bytes are read back by a small parser written here, so the
 * encoder is not judged by its own code. Level and seam measurements work on the float samples
 * instead, before rounding to 16 bits.
 */
#include "BrushKindList.h"
#include "BrushSoundGenerator.h"
#include "SoundOps.h"
#include "UiSoundGenerator.h"
#include "WavWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

namespace {

// A default object means "not a readable WAV": valid turns true only when a data chunk of even
// size follows a format chunk.
struct ParsedWav {
    bool valid = false;
    int format = 0;
    int channels = 0;
    int sampleRate = 0;
    int byteRate = 0;
    int blockAlign = 0;
    int bits = 0;
    std::vector<std::int16_t> samples;
};

// Little-endian read: bytes 44 AC 00 00 (hex) give 0xAC44 = 44100. Each byte is made unsigned
// first, since a negative char would smear ones over the higher bits. The top byte is widened to
// 32 bits unsigned before the shift so that values from 128 up do not overflow int. The caller
// must ensure that four bytes are there.
std::uint32_t U32(const QByteArray& b, qsizetype at) {
    return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8 |
           static_cast<std::uint8_t>(b[at + 2]) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 3])) << 24;
}
std::uint16_t U16(const QByteArray& b, qsizetype at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1])
                                                                             << 8);
}

// An independent reader: walks the RIFF chunks the way a player does, checking every size.
ParsedWav Parse(const QByteArray& b) {
    ParsedWav w;
    // The RIFF size field leaves out its own eight-byte header, so a 56-byte file must say 48.
    if (b.size() < 12 || b.mid(0, 4) != "RIFF" || b.mid(8, 4) != "WAVE" || U32(b, 4) != b.size() - 8) {
        return w;
    }
    bool haveFormat = false;
    qsizetype at = 12;
    while (at + 8 <= b.size()) {
        const QByteArray id = b.mid(at, 4);
        const qsizetype size = U32(b, at + 4);
        const qsizetype body = at + 8;
        // A chunk that claims more bytes than remain ends the walk before anything is read past
        // the buffer.
        if (body + size > b.size()) {
            return w;
        }
        if (id == "fmt " && size >= 16) {
            w.format = U16(b, body);
            w.channels = U16(b, body + 2);
            w.sampleRate = static_cast<int>(U32(b, body + 4));
            w.byteRate = static_cast<int>(U32(b, body + 8));
            w.blockAlign = U16(b, body + 12);
            w.bits = U16(b, body + 14);
            haveFormat = true;
        } else if (id == "data" && haveFormat) {
            // The bound i + 1 < size leaves out a lone last byte, which cannot form a 16-bit
            // sample.
            for (qsizetype i = 0; i + 1 < size; i += 2) {
                w.samples.push_back(static_cast<std::int16_t>(U16(b, body + i)));
            }
            w.valid = (size % 2) == 0;
        }
        // RIFF chunks start at even offsets, so an odd-sized body is followed by one padding byte
        // that its size does not count.
        at = body + size + (size % 2);
    }
    return w;
}

// Root mean square of count samples starting at from. The range must lie inside s and count must
// not be zero, because it is the divisor.
double Rms(const std::vector<float>& s, size_t from, size_t count) {
    double sum = 0;
    for (size_t i = from; i < from + count; ++i) {
        sum += static_cast<double>(s[i]) * s[i];
    }
    return std::sqrt(sum / static_cast<double>(count));
}

// How far the jump from the last sample back to the first stands out among the loop's own
// sample-to-sample steps (the fraction of steps at least as large).
double SeamRank(const std::vector<float>& s) {
    // Needs at least two samples. For 0, 1, 3, 1 the seam is 1 and all three steps reach it,
    // giving 1.0; for 0, 1, 2, 3 the seam is 3 and no step reaches it, giving 0.
    const double seam = std::fabs(s.back() - s.front());
    size_t larger = 0;
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        larger += std::fabs(s[i + 1] - s[i]) >= seam ? 1 : 0;
    }
    return static_cast<double>(larger) / static_cast<double>(s.size() - 1);
}

} // namespace

TEST(WavWriter, WritesCanonicalMonoPcm16HeaderAndClippedSamples) {
    const QByteArray bytes = WavWriter::EncodeMono16({0.0f, 0.5f, -0.5f, 1.0f, -1.5f, 2.0f});
    ASSERT_EQ(bytes.size(), 44 + 12);
    const ParsedWav w = Parse(bytes);
    ASSERT_TRUE(w.valid);
    EXPECT_EQ(w.format, 1);
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.sampleRate, 44100);
    EXPECT_EQ(w.byteRate, 88200);
    EXPECT_EQ(w.blockAlign, 2);
    EXPECT_EQ(w.bits, 16);
    // The scale is 32767 with halves rounded away from zero: 0.5 * 32767 = 16383.5 becomes 16384.
    // Out-of-range input is held at full scale, so -1.5 gives -32767 and 2.0 gives 32767 instead
    // of wrapping round.
    EXPECT_EQ(w.samples, (std::vector<std::int16_t>{0, 16384, -16384, 32767, -32767, 32767}));
}

TEST(WavWriter, EmptySoundIsAValidFileWithNoSamples) {
    const ParsedWav w = Parse(WavWriter::EncodeMono16({}));
    // The parser sets valid only at a data chunk, so the encoder must write one even when it holds
    // zero bytes.
    EXPECT_TRUE(w.valid);
    EXPECT_TRUE(w.samples.empty());
}

TEST(SoundOps, MakeLoopJoinsTheEndSmoothlyOntoTheStart) {
    // A sine cut at a quarter period jumps by its full amplitude when looped as it stands.
    const int loop = 44100;
    // The input runs fade samples past the loop length, which gives the crossfade material that
    // continues beyond the cut.
    const int fade = SoundOps::Samples(0.1);
    std::vector<float> sine(static_cast<size_t>(loop + fade));
    for (size_t i = 0; i < sine.size(); ++i) {
        sine[i] =
            static_cast<float>(std::sin(2.0 * std::numbers::pi * 440.25 * static_cast<double>(i) / 44100.0));
    }
    // A sine moves by at most its phase step per sample, here about 0.0627, while the uncut seam
    // jumps by almost 1. The joined seam may exceed that step by 5%, and steps inside by 50%,
    // because a crossfade adds changing gains to the signal.
    const double maxStep = 2.0 * std::numbers::pi * 440.25 / 44100.0;
    const std::vector<float> naive(sine.begin(), sine.begin() + loop);
    ASSERT_GT(std::fabs(naive.back() - naive.front()), 0.5) << "fixture must show the fault";

    const std::vector<float> joined = SoundOps::MakeLoop(sine, loop, fade);
    ASSERT_EQ(joined.size(), static_cast<size_t>(loop));
    EXPECT_LE(std::fabs(joined.back() - joined.front()), maxStep * 1.05);
    for (size_t i = 0; i + 1 < joined.size(); ++i) {
        ASSERT_LE(std::fabs(joined[i + 1] - joined[i]), maxStep * 1.5)
            << "jump inside the crossfade at " << i;
    }
}

TEST(BrushSounds, EveryBrushHasAPlayableSoundAndContinuousOnesLoopSeamlessly) {
    const BrushSoundGenerator generator;
    for (const BrushKind& kind : BrushKindList::All()) {
        SCOPED_TRACE(kind.name.toStdString());
        const BrushSoundGenerator::Sound sound = generator.Render(kind.name);
        const ParsedWav w = Parse(WavWriter::EncodeMono16(sound.samples));
        ASSERT_TRUE(w.valid);
        const double seconds = static_cast<double>(w.samples.size()) / 44100.0;
        const bool playOnce = kind.name == "Bucket" || kind.name == "Splatter";
        EXPECT_EQ(sound.loop, !playOnce);
        const auto [lo, hi] = std::minmax_element(sound.samples.begin(), sound.samples.end());
        // Negating the minimum makes the peak cover both halves of the wave.
        EXPECT_LT(std::max(-*lo, *hi), 0.95f) << "clips";
        EXPECT_GT(Rms(sound.samples, 0, sound.samples.size()), 0.02) << "too quiet";
        if (playOnce) {
            EXPECT_GT(seconds, 0.2);
            EXPECT_LT(seconds, 1.0);
            EXPECT_LT(std::fabs(sound.samples.back()), 1e-3) << "play-once sound must end in silence";
            continue;
        }
        EXPECT_GE(seconds, 1.0);
        EXPECT_LE(seconds, 2.0);
        // The seam is an ordinary step of the texture, and the level does not dip or jump there.
        EXPECT_GT(SeamRank(sound.samples), 0.002);
        // 2205 samples are 50 ms at 44100 Hz. The loudness of the first and last window may differ
        // by at most a factor of two in either direction.
        const size_t window = 2205;
        const double head = Rms(sound.samples, 0, window);
        const double tail = Rms(sound.samples, sound.samples.size() - window, window);
        EXPECT_GT(head / tail, 0.5);
        EXPECT_LT(head / tail, 2.0);
    }
    EXPECT_TRUE(generator.Render(QStringLiteral("Trumpet")).samples.empty());
}

TEST(UiSounds, AreShortAudibleAndEndInSilence) {
    const UiSoundGenerator generator;
    ASSERT_EQ(UiSoundGenerator::Names(), (QStringList{"click", "pop", "success"}));
    for (const QString& name : UiSoundGenerator::Names()) {
        SCOPED_TRACE(name.toStdString());
        const std::vector<float> s = generator.Render(name);
        ASSERT_FALSE(s.empty());
        // 44100 * 11 / 10 = 48510 samples, which is 1.1 seconds.
        EXPECT_LE(s.size(), 44100u * 11 / 10);
        EXPECT_GT(Rms(s, 0, s.size()), 0.02);
        EXPECT_LT(std::fabs(s.back()), 1e-3);
        EXPECT_LT(std::fabs(s.front()), 0.05) << "starts with a click";
    }
}
