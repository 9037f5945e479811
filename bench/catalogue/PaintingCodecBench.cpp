// The painting's save encode and load decode, side by side with libpng at its defaults.
//
//   catalogue_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
//                   --benchmark_enable_random_interleaving=true
//
// Input: bench/data/paint_2048.png (a 2048 x 2048 half-painted RGBA layer, written by
// libpng's defaults). The decode benchmarks run on that file (argument 0) and on the file our
// encoder writes for the same pixels (argument 1). "bytes" is the encoded size.

#include "LibpngReference.h"
#include "catalogue/TextureManager.h"
#include "engine/core/AppContext.h"
#include "engine/core/FileUtil.h"
#include "engine/gfx/ImageCodec.h"
#include "engine/gfx/Texture2D.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

using namespace tintora;
using tintora::bench::LibpngReference;

namespace {
struct Inputs {
    QByteArray original; // the file as given
    QByteArray ours;     // the same pixels through our encoder
    std::vector<std::uint8_t> topDownRgba;
    Ref<Texture2D> texture; // as the painting session hands it to SaveTexture
};

[[noreturn]] void Die(const char* why) {
    std::fprintf(stderr, "catalogue_bench: %s\n", why);
    std::exit(1);
}

const Inputs& Data() {
    static const Inputs inputs = [] {
        Inputs in;
        if (!FileUtil::ReadFile(TINTORA_BENCH_DATA "/paint_2048.png", in.original))
            Die("cannot read bench/data/paint_2048.png");
        in.texture = Texture2D::Create(2, 2);
        std::string error;
        if (!in.texture->LoadImage(in.original, &error))
            Die(error.c_str());
        int w = 0, h = 0;
        const std::vector<std::uint8_t> bytes(in.original.begin(), in.original.end());
        if (!LibpngReference::DecodeRgba(bytes, in.topDownRgba, w, h))
            Die("libpng cannot decode the input");
        in.ours = in.texture->EncodeToPNG();
        // What we write must read back to exactly the same pixels, through libpng as well.
        std::vector<std::uint8_t> back;
        const std::vector<std::uint8_t> oursBytes(in.ours.begin(), in.ours.end());
        if (!LibpngReference::DecodeRgba(oursBytes, back, w, h) || back != in.topDownRgba)
            Die("our PNG does not decode back to the pixels written");
        return in;
    }();
    return inputs;
}

void SaveTextureEncode(benchmark::State& state) {
    const auto& in = Data();
    qsizetype size = 0;
    for (auto _ : state) {
        QByteArray png = in.texture->EncodeToPNG();
        size = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["bytes"] = static_cast<double>(size);
}

// The encoder at other compression levels, for the choice of the default.
void PngEncodeAtLevel(benchmark::State& state) {
    const auto& in = Data();
    const Texture2D& t = *in.texture;
    qsizetype size = 0;
    for (auto _ : state) {
        QByteArray png = ImageCodec::EncodePng(t.Data(), t.Width(), t.Height(), t.Stride(), 4, true,
                                               static_cast<int>(state.range(0)));
        size = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["bytes"] = static_cast<double>(size);
}

void LibpngDefaultEncode(benchmark::State& state) {
    const auto& in = Data();
    size_t size = 0;
    for (auto _ : state) {
        auto png = LibpngReference::EncodeRgba(in.topDownRgba.data(), 2048, 2048);
        size = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["bytes"] = static_cast<double>(size);
}

// SaveTexture whole: the encode plus the crash-safe write (temporary file, flush, rename).
void SaveTextureWithCrashSafeWrite(benchmark::State& state) {
    const auto& in = Data();
    QTemporaryDir folder;
    AppContext ctx({.dataFolder = folder.path().toStdString(), .logToStderr = false});
    for (auto _ : state) {
        if (!TextureManager::I().SaveTexture(in.texture, "bench"))
            state.SkipWithError("SaveTexture failed");
    }
}

// The crash-safe write alone, of the bytes the encoder made.
void CrashSafeWriteOnly(benchmark::State& state) {
    const auto& in = Data();
    QTemporaryDir folder;
    const std::string file = folder.path().toStdString() + "/Drawing/bench.png";
    for (auto _ : state) {
        if (!FileUtil::WriteFileAtomically(file, in.ours))
            state.SkipWithError("write failed");
    }
}

const QByteArray& DecodeInput(const benchmark::State& state) {
    return state.range(0) == 0 ? Data().original : Data().ours;
}

// LoadPaintedTexture's decode: bytes into a new texture (rows flipped to bottom-up).
void LoadPaintedTextureDecode(benchmark::State& state) {
    const QByteArray& bytes = DecodeInput(state);
    for (auto _ : state) {
        auto texture = Texture2D::Create(2, 2);
        if (!texture->LoadImage(bytes))
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(texture->Data());
    }
}

// The codec alone, into top-down rows like libpng's.
void ImageCodecDecode(benchmark::State& state) {
    const QByteArray& bytes = DecodeInput(state);
    for (auto _ : state) {
        DecodedImage image;
        if (!ImageCodec::Decode(bytes, image, nullptr))
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(image.rgba.data());
    }
}

void LibpngDefaultDecode(benchmark::State& state) {
    const QByteArray& bytes = DecodeInput(state);
    const std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
    for (auto _ : state) {
        std::vector<std::uint8_t> rgba;
        int w = 0, h = 0;
        if (!LibpngReference::DecodeRgba(data, rgba, w, h))
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(rgba.data());
    }
}
} // namespace

BENCHMARK(SaveTextureEncode)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PngEncodeAtLevel)->DenseRange(3, 7)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LibpngDefaultEncode)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SaveTextureWithCrashSafeWrite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CrashSafeWriteOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LoadPaintedTextureDecode)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ImageCodecDecode)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LibpngDefaultDecode)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
