/*
 * Shrinks or enlarges the picture to 256 pixels on its longer side, evens out the lighting and
 * decides from the shares of white and middle tones and the mean saturation.
 */
#include "import/KindGuess.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace tintora {

ImportKind KindGuess::Guess(const cv::Mat& rgb) {
    const double scale = 256.0 / std::max(rgb.cols, rgb.rows);
    cv::Mat small, grey, paper, even, hsv;
    cv::resize(rgb, small, {}, scale, scale, cv::INTER_AREA);
    cv::cvtColor(small, grey, cv::COLOR_RGB2GRAY);
    // The brightest pixel nearby stands for the paper, so shading cancels out: grey 180 on paper
    // 200 becomes about 230, counted as white.
    cv::dilate(grey, paper, cv::getStructuringElement(cv::MORPH_RECT, {9, 9}));
    cv::GaussianBlur(paper, paper, {9, 9}, 0);
    cv::max(paper, 1, paper);
    cv::divide(grey, paper, even, 255.0);
    const double total = static_cast<double>(even.total());
    const double white = cv::countNonZero(even > 215) / total;
    const double middle = cv::countNonZero((even > 60) & (even <= 190)) / total;
    cv::cvtColor(small, hsv, cv::COLOR_RGB2HSV);
    cv::Mat saturation;
    cv::extractChannel(hsv, saturation, 1);
    const double colour = cv::mean(saturation)[0];
    return white > 0.5 && middle < 0.3 && colour < 90 ? ImportKind::LineArt : ImportKind::Photo;
}

} // namespace tintora
