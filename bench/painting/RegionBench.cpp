// Region map rebuild and the mask of a first bucket tap, with OpenCV's labelling and flood
// fill on the same binarised open-pixel mask (alpha <= 0.75) measured in the same run, one
// thread; and the rebuild with gaps closed beside OpenCV closing them its own way.

#include "BenchInputs.h"
#include "painting/RegionMap.h"
#include "painting/SegmentBuilder.h"

#include <benchmark/benchmark.h>

#include <string>

#if defined(TINTORA_HAVE_OPENCV)
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

using namespace tintora;

namespace {

constexpr float kThreshold = 0.75f;
constexpr int kFeather = 1;

// The masker's whole rebuild for a new outline raster.
void RegionRebuild(benchmark::State& state, const std::string& name) {
    const bench::Input& o = bench::Load(name);
    RegionMap map;
    for (auto _ : state) {
        SegmentBuilder::BuildSegments(*o.raster, kThreshold);
        map.Build(o.raster->Width(), o.raster->Height(), kFeather);
        benchmark::DoNotOptimize(map.Ids().data());
    }
    state.counters["regions"] = SegmentBuilder::GetSegmentCount();
    state.counters["runs"] = SegmentBuilder::GetLineCount();
}

// The same with gaps closed at the outline's default width (the masker's default rebuild).
void RegionRebuildClosingGaps(benchmark::State& state, const std::string& name) {
    const bench::Input& o = bench::Load(name);
    const GapSettings gaps = GapSettings::DefaultFor(o.raster->Width(), o.raster->Height());
    RegionMap map;
    for (auto _ : state) {
        map.Build(*o.raster, kThreshold, kFeather, gaps);
        benchmark::DoNotOptimize(map.Ids().data());
    }
    state.counters["regions"] = map.RegionCount();
    state.counters["gap_px"] = gaps.gapWidth;
}

void SegmentsOnly(benchmark::State& state, const std::string& name) {
    const bench::Input& o = bench::Load(name);
    for (auto _ : state) {
        SegmentBuilder::BuildSegments(*o.raster, kThreshold);
        benchmark::DoNotOptimize(SegmentBuilder::GetSegmentCount());
    }
}

// Mask of the region under pixel (0, 0), the outside: a fresh 8-bit texture filled from the
// map and uploaded, as a first tap in that region makes it.
void FirstTapMask(benchmark::State& state, const std::string& name) {
    const bench::Input& o = bench::Load(name);
    SegmentBuilder::BuildSegments(*o.raster, kThreshold);
    RegionMap map;
    map.Build(o.raster->Width(), o.raster->Height(), kFeather);
    const int id = map.GetSegment(0, 0);
    for (auto _ : state) {
        auto tex = Texture2D::Create(map.Width(), map.Height(), TextureFormat::Alpha8);
        map.FillMask(id, tex->Data(), true);
        tex->Apply();
        benchmark::DoNotOptimize(tex->Data());
        tex->Destroy();
    }
    state.counters["region_px"] = SegmentBuilder::GetSegment(id - 1).Count;
}

#if defined(TINTORA_HAVE_OPENCV)
cv::Mat OpenMask(const bench::Input& o) {
    const int cutoff = SegmentBuilder::OpenAlphaCutoff(kThreshold);
    cv::Mat m(o.raster->Height(), o.raster->Width(), CV_8UC1);
    for (int y = 0; y < m.rows; ++y) {
        for (int x = 0; x < m.cols; ++x)
            m.at<std::uint8_t>(y, x) = o.raster->Data()[y * m.cols + x] <= cutoff ? 255 : 0;
    }
    return m;
}

void CvLabels(benchmark::State& state, const std::string& name) {
    const cv::Mat mask = OpenMask(bench::Load(name));
    cv::Mat labels;
    int n = 0;
    for (auto _ : state) {
        n = cv::connectedComponents(mask, labels, 4, CV_32S);
        benchmark::DoNotOptimize(labels.data);
    }
    state.counters["regions"] = n - 1;
}

// The peer closing gaps its own way: the lines dilated by the same disk, the open pixels
// left labelled, then every pixel given the label of the nearest labelled pixel by a
// labelled distance transform, and the lines cleared again.
void CvGapClosing(benchmark::State& state, const std::string& name) {
    const bench::Input& o = bench::Load(name);
    const cv::Mat open = OpenMask(o);
    const GapSettings gaps = GapSettings::DefaultFor(o.raster->Width(), o.raster->Height());
    const int r = gaps.Radius();
    cv::Mat disk(2 * r + 1, 2 * r + 1, CV_8UC1);
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            disk.at<std::uint8_t>(dy + r, dx + r) = dx * dx + dy * dy <= r * r ? 1 : 0;
    cv::Mat line, thick, core, coreLabels, notCore, dist, nearest;
    int n = 0;
    for (auto _ : state) {
        cv::bitwise_not(open, line);
        cv::dilate(line, thick, disk);
        cv::bitwise_not(thick, core);
        n = cv::connectedComponents(core, coreLabels, 4, CV_32S);
        cv::bitwise_not(core, notCore);
        cv::distanceTransform(notCore, dist, nearest, cv::DIST_L2, cv::DIST_MASK_5, cv::DIST_LABEL_CCOMP);
        nearest.setTo(0, line);
        benchmark::DoNotOptimize(nearest.data);
    }
    state.counters["regions"] = n - 1;
}

void CvLabelsWithStats(benchmark::State& state, const std::string& name) {
    const cv::Mat mask = OpenMask(bench::Load(name));
    cv::Mat labels, stats, centroids;
    for (auto _ : state) {
        cv::connectedComponentsWithStats(mask, labels, stats, centroids, 4, CV_32S);
        benchmark::DoNotOptimize(labels.data);
    }
}

// The peer's bucket: flood the region in place, 4-connected. OpenCV's floodFill takes one or
// three channels only, so the image is three-channel (BGR), the closest it allows to our
// four-channel paint. Two colours alternate so that every iteration fills the same region
// without a reset copy.
void CvFloodFill(benchmark::State& state, const std::string& name) {
    const cv::Mat mask = OpenMask(bench::Load(name));
    cv::Mat image;
    cv::cvtColor(mask, image, cv::COLOR_GRAY2BGR);
    const cv::Scalar colors[2] = {cv::Scalar(10, 20, 30), cv::Scalar(255, 255, 255)};
    int i = 0;
    int area = 0;
    for (auto _ : state) {
        area = cv::floodFill(image, cv::Point(0, 0), colors[i & 1], nullptr, cv::Scalar(), cv::Scalar(), 4);
        ++i;
    }
    state.counters["region_px"] = area;
}
#endif

} // namespace

namespace bench {

void RegisterRegionBenchmarks() {
    for (const std::string name : {"line_2048.png", "line_1024x768.png"}) {
        benchmark::RegisterBenchmark(("RegionRebuild/" + name).c_str(), RegionRebuild, name)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("RegionRebuildClosingGaps/" + name).c_str(), RegionRebuildClosingGaps,
                                     name)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("SegmentsOnly/" + name).c_str(), SegmentsOnly, name)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("FirstTapMask/" + name).c_str(), FirstTapMask, name)
            ->Unit(benchmark::kMillisecond);
#if defined(TINTORA_HAVE_OPENCV)
        benchmark::RegisterBenchmark(("CvConnectedComponents/" + name).c_str(), CvLabels, name)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("CvGapClosing/" + name).c_str(), CvGapClosing, name)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("CvConnectedComponentsWithStats/" + name).c_str(), CvLabelsWithStats,
                                     name)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("CvFloodFill/" + name).c_str(), CvFloodFill, name)
            ->Unit(benchmark::kMillisecond);
#endif
    }
}

} // namespace bench
