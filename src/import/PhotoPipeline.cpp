#include "import/PhotoPipeline.h"

#include "import/LineArtPipeline.h"
#include "import/RegionMerger.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace tintora {

namespace {

cv::Mat Smoothed(const cv::Mat& rgb) {
    const double scale = static_cast<double>(PhotoPipeline::WorkLongSide) / std::max(rgb.cols, rgb.rows);
    cv::Mat small;
    cv::resize(rgb, small, {}, scale, scale, scale < 1 ? cv::INTER_AREA : cv::INTER_LINEAR);
    cv::Mat lab, once, twice;
    cv::cvtColor(small, lab, cv::COLOR_RGB2Lab);
    cv::bilateralFilter(lab, once, 7, 24, 4);
    cv::bilateralFilter(once, twice, 7, 24, 4);
    return twice;
}

// Superpixels: a watershed from a grid of seeds, each seed on the flattest pixel of its cell's
// middle so that no seed sits on an edge.
int Superpixels(const cv::Mat& lab, cv::Mat& labels) {
    const int cell = std::max(4, static_cast<int>(std::sqrt(lab.total() / 2400.0)));
    cv::Mat gradient;
    {
        cv::Mat grey, gx, gy;
        cv::extractChannel(lab, grey, 0);
        cv::Sobel(grey, gx, CV_32F, 1, 0);
        cv::Sobel(grey, gy, CV_32F, 0, 1);
        cv::magnitude(gx, gy, gradient);
    }
    labels = cv::Mat::zeros(lab.size(), CV_32S);
    int count = 0;
    for (int y = cell / 2; y < lab.rows; y += cell) {
        for (int x = cell / 2; x < lab.cols; x += cell) {
            cv::Point best(x, y);
            float lowest = gradient.at<float>(y, x);
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int px = std::clamp(x + dx, 0, lab.cols - 1),
                              py = std::clamp(y + dy, 0, lab.rows - 1);
                    if (gradient.at<float>(py, px) < lowest)
                        lowest = gradient.at<float>(py, px), best = {px, py};
                }
            labels.at<int>(best) = ++count;
        }
    }
    cv::watershed(lab, labels);
    // The watershed's own border pixels (-1) go to a neighbour; labels become 0..count-1.
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < labels.rows; ++y) {
            int* l = labels.ptr<int>(y);
            for (int x = 0; x < labels.cols; ++x) {
                if (l[x] > 0)
                    continue;
                if (x > 0 && l[x - 1] > 0)
                    l[x] = l[x - 1];
                else if (y > 0 && labels.at<int>(y - 1, x) > 0)
                    l[x] = labels.at<int>(y - 1, x);
                else if (x + 1 < labels.cols && l[x + 1] > 0)
                    l[x] = l[x + 1];
                else if (y + 1 < labels.rows && labels.at<int>(y + 1, x) > 0)
                    l[x] = labels.at<int>(y + 1, x);
            }
        }
    }
    labels -= 1;
    cv::max(labels, 0, labels);
    return count;
}

cv::Mat Borders(const cv::Mat& labels) {
    cv::Mat border = cv::Mat::zeros(labels.size(), CV_32F);
    for (int y = 0; y < labels.rows; ++y) {
        const int* l = labels.ptr<int>(y);
        const int* below = y + 1 < labels.rows ? labels.ptr<int>(y + 1) : nullptr;
        float* b = border.ptr<float>(y);
        for (int x = 0; x < labels.cols; ++x)
            if ((x + 1 < labels.cols && l[x + 1] != l[x]) || (below && below[x] != l[x]))
                b[x] = 1.f;
    }
    return border;
}

} // namespace

PhotoPipeline::Result PhotoPipeline::Run(const cv::Mat& rgb, int detail, int longSide) {
    Result result;
    const cv::Mat lab = Smoothed(rgb);
    cv::Mat labels;
    const int count = Superpixels(lab, labels);
    // No region under a sixth of an average one: too small to colour.
    const int minArea = std::max(6, static_cast<int>(lab.total() / (detail * 6)));
    result.regions = RegionMerger::Merge(labels, count, lab, detail, minArea);

    const cv::Size size = LineArtPipeline::OutlineSize(lab.cols, lab.rows, longSide);
    cv::Mat border;
    cv::resize(Borders(labels), border, size, 0, 0, cv::INTER_LINEAR);
    const double unit = static_cast<double>(size.width) / lab.cols;
    if (unit > 2)
        cv::GaussianBlur(border, border, {0, 0}, unit * 0.3);
    border.convertTo(result.alpha, CV_8U, 1.5 * 255.0);
    return result;
}

} // namespace tintora
