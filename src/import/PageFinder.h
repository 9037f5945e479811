#pragma once
// PageFinder: where the page lies in a scan or photo of line art. When paper shows against a
// darker or lighter surround (a page on a table, a scanner lid), the page is the bright
// rectangle and its edges give the tilt to a few hundredths of a degree; otherwise the tilt is
// the angle, within MaxTilt, at which the lines' rows and columns line up best (a drawing with
// no straight lines keeps its angle). Internal to the import target.

#include "import/PageFrame.h"

#include <opencv2/core.hpp>

namespace tintora {

struct PageFinder {
    static constexpr double MaxTilt = 5.5;
    // `grey`: the picture's luminance, dark lines on lighter paper.
    static PageFrame Find(const cv::Mat& grey);

private:
    static bool FindEdges(const cv::Mat& grey, PageFrame& frame);
    static double LineSlant(const cv::Mat& grey);
};

} // namespace tintora
