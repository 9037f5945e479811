// The import's speed: each input's whole import (file bytes to the outline in memory; the PNG
// write left out) beside libjpeg-turbo's plain decode of the same JPEG, and the preview's update
// (the reduced copy already made, as while the slider moves). Compare the medians of one run.

#include "ScanMaker.h"
#include "import/PictureDecoder.h"
#include "import/PictureImporter.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <jpeglib.h>

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <vector>

using namespace tintora;

namespace {

struct Inputs {
    QByteArray photo; // 4000 x 3000, quality 90
    QByteArray scan;  // 2550 x 3300, quality 60 (the tests' degraded scan of a catalogue mandala)
};

const Inputs& TheInputs() {
    static const Inputs inputs = [] {
        Inputs made;
        made.photo = test::Jpeg(test::PhotoLike(4000, 3000), 90);
        const QImage mandala(QString(TINTORA_GENERATED_ASSETS) + "/Pictures/mandalas/mandala_03.png");
        if (mandala.isNull())
            throw std::runtime_error("build the catalogue pictures first (target tintora_pictures)");
        made.scan = test::ScanOf(mandala).jpeg;
        return made;
    }();
    return inputs;
}

const QByteArray& Input(const benchmark::State& state) {
    return state.range(0) == 0 ? TheInputs().photo : TheInputs().scan;
}

// libjpeg-turbo at its defaults, whole image to RGB.
void LibjpegDecode(const QByteArray& bytes, std::vector<unsigned char>& pixels) {
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const std::size_t stride = static_cast<std::size_t>(info.output_width) * 3;
    pixels.resize(stride * info.output_height);
    while (info.output_scanline < info.output_height) {
        unsigned char* row = pixels.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
}

void BM_LibjpegDecode(benchmark::State& state) {
    std::vector<unsigned char> pixels;
    for (auto _ : state) {
        LibjpegDecode(Input(state), pixels);
        benchmark::DoNotOptimize(pixels.data());
    }
}

void BM_WholeImport(benchmark::State& state) {
    for (auto _ : state) {
        const DecodedPicture decoded = PictureDecoder::DecodeBytes(Input(state));
        const ImportedOutline made = PictureImporter(decoded).Import({});
        benchmark::DoNotOptimize(made.outline.alpha.data());
    }
}

void BM_PreviewUpdate(benchmark::State& state) {
    const PictureImporter importer(PictureDecoder::DecodeBytes(Input(state)));
    int detail = 30;
    for (auto _ : state) {
        const ImportedOutline made = importer.Preview({.kind = std::nullopt, .detail = detail});
        benchmark::DoNotOptimize(made.outline.alpha.data());
        detail = detail >= 600 ? 30 : detail + 57; // the slider moving
    }
}

// range(0): 0 = the 4000 x 3000 photo, 1 = the 2550 x 3300 scan.
BENCHMARK(BM_LibjpegDecode)->ArgName("scan")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeImport)->ArgName("scan")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewUpdate)->ArgName("scan")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    try {
        TheInputs(); // made before any timing
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "import_bench: %s\n", e.what());
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
