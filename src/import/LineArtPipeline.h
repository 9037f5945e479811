#pragma once
// LineArtPipeline: the outline of a scanned, photographed or downloaded colouring page.
// The page is straightened and cut out (PageFrame) at the outline's size, then:
//  1. the paper is evened out: the picture is divided by its own paper brightness (a max
//     filter of 15 x 15 at a sixteenth of the size, smoothed: wider than any line and most
//     solid black areas), so uneven light,
//     shadows and grey or yellow paper all become white;
//  2. JPEG noise is smoothed with a small blur;
//  3. the lines are found with two thresholds relative to the ink's own darkness (Otsu's split,
//     then the median ink above it): a faint stretch of line is kept when it connects to a dark
//     one, so thin lines stay unbroken while lone grain and specks go;
//  4. the line's coverage becomes its alpha, Gain x its darkness relative to the ink, so the
//     edges stay anti-aliased.
// Internal to the import target; thread-safe (no shared state).

#include "import/PageFrame.h"

#include <opencv2/core.hpp>

namespace tintora {

struct LineArtPipeline {
    // Alpha is this many times the darkness relative to the ink: the painting's line threshold
    // (0.75) then falls at two thirds of the ink, where a printed line's blurred edge was.
    // The regions a painting closes gaps into depend on it: on a dense mandala 1.0 gives 6 %
    // fewer and 1.15 7 % more than the printed original.
    static constexpr double Gain = 1.125;
    struct Result {
        cv::Mat alpha;         // CV_8UC1, the outline's coverage
        cv::Matx23d toOutline; // picture pixel -> outline pixel
    };
    // `grey`: the picture's luminance; `frame` in its pixels; `longSide` of the outline.
    static Result Run(const cv::Mat& grey, const PageFrame& frame, int longSide);

    // The affine map that straightens `frame` and scales it to `size`.
    static cv::Matx23d FrameTransform(const PageFrame& frame, cv::Size size);
    static cv::Size OutlineSize(double width, double height, int longSide);
};

} // namespace tintora
