// Painting core benchmarks. Figures for the record:
//   build/<dir>/bin/painting_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true

#include "BenchInputs.h"

#include <benchmark/benchmark.h>

#if defined(TINTORA_HAVE_OPENCV)
#include <opencv2/core.hpp>
#endif

int main(int argc, char** argv) {
    // Lives until main returns, because bench::Context() hands out the current context to the
    // benchmarks.
    tintora::AppContext context({.logToStderr = false});
#if defined(TINTORA_HAVE_OPENCV)
    cv::setNumThreads(1);
#endif
    // Registration has to come before RunSpecifiedBenchmarks, which runs only what is registered
    // by then.
    bench::RegisterRegionBenchmarks();
    bench::RegisterTapBenchmarks();
    bench::RegisterProgressBenchmarks();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
