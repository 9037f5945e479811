#include "import/LineArtPipeline.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tintora {

namespace {

cv::Mat PaperLevel(const cv::Mat& page) {
    // Sampled, not averaged: the max filter then takes the paper between the lines anyway.
    cv::Mat small;
    cv::resize(page, small, {std::max(1, page.cols / 16), std::max(1, page.rows / 16)}, 0, 0,
               cv::INTER_LINEAR);
    cv::dilate(small, small, cv::getStructuringElement(cv::MORPH_RECT, {15, 15}));
    cv::GaussianBlur(small, small, {9, 9}, 0);
    cv::Mat level;
    cv::resize(small, level, page.size(), 0, 0, cv::INTER_LINEAR);
    cv::max(level, 1, level);
    return level;
}

// Otsu's split of the darkness, then the darkness that most of the pixels above it stay under:
// the ink's own level, as the middles of the lines show it (their blurred edges lie lower).
double InkLevel(const cv::Mat& dark, double split) {
    int histogram[256] = {};
    for (int y = 0; y < dark.rows; ++y) {
        const uchar* row = dark.ptr(y);
        for (int x = 0; x < dark.cols; ++x)
            ++histogram[row[x]];
    }
    long long above = 0;
    for (int v = static_cast<int>(split) + 1; v < 256; ++v)
        above += histogram[v];
    if (above == 0)
        return 255;
    long long seen = 0;
    for (int v = static_cast<int>(split) + 1; v < 256; ++v) {
        seen += histogram[v];
        if (seen * 100 >= above * 90)
            return std::max(v, 32);
    }
    return 255;
}

// Weak pixels kept where their 8-connected piece holds a strong pixel and is no speck.
cv::Mat Hysteresis(const cv::Mat& weak, const cv::Mat& strong, int minArea) {
    cv::Mat labels, stats, centroids;
    const int count = cv::connectedComponentsWithStats(weak, labels, stats, centroids, 8, CV_32S);
    // Rows in parallel: each only ever sets flags to 1.
    std::vector<uchar> keep(static_cast<std::size_t>(count), 0);
    cv::parallel_for_(cv::Range(0, labels.rows), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const int* l = labels.ptr<int>(y);
            const uchar* s = strong.ptr(y);
            for (int x = 0; x < labels.cols; ++x)
                if (s[x])
                    keep[static_cast<std::size_t>(l[x])] = 1;
        }
    });
    keep[0] = 0;
    for (int i = 1; i < count; ++i)
        if (stats.at<int>(i, cv::CC_STAT_AREA) < minArea)
            keep[static_cast<std::size_t>(i)] = 0;
    cv::Mat mask(labels.size(), CV_8UC1);
    cv::parallel_for_(cv::Range(0, labels.rows), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const int* l = labels.ptr<int>(y);
            uchar* m = mask.ptr(y);
            for (int x = 0; x < labels.cols; ++x)
                m[x] = keep[static_cast<std::size_t>(l[x])] ? 255 : 0;
        }
    });
    return mask;
}

} // namespace

cv::Size LineArtPipeline::OutlineSize(double width, double height, int longSide) {
    if (width >= height)
        return {longSide, std::max(1, static_cast<int>(std::lround(longSide * height / width)))};
    return {std::max(1, static_cast<int>(std::lround(longSide * width / height))), longSide};
}

cv::Matx23d LineArtPipeline::FrameTransform(const PageFrame& frame, cv::Size size) {
    const double scale = size.width / frame.width;
    cv::Mat m = cv::getRotationMatrix2D(
        cv::Point2f(static_cast<float>(frame.centreX), static_cast<float>(frame.centreY)), -frame.tiltDegrees,
        scale);
    // getRotationMatrix2D takes a float centre; the translation is set from the exact one.
    const double c = m.at<double>(0, 0), s = m.at<double>(0, 1);
    cv::Matx23d t(c, s, 0, -s, c, 0);
    t(0, 2) = size.width / 2.0 - (c * frame.centreX + s * frame.centreY);
    t(1, 2) = size.height / 2.0 - (-s * frame.centreX + c * frame.centreY);
    return t;
}

LineArtPipeline::Result LineArtPipeline::Run(const cv::Mat& grey, const PageFrame& frame, int longSide) {
    Result result;
    const cv::Size size = OutlineSize(frame.width, frame.height, longSide);
    result.toOutline = FrameTransform(frame, size);
    const double scale = size.width / frame.width;
    // Shrinking to under half in one warp would alias thin lines: shrink by area first.
    cv::Mat source = grey;
    cv::Matx23d map = result.toOutline;
    if (scale < 0.5) {
        cv::resize(grey, source, {}, scale, scale, cv::INTER_AREA);
        const double sx = static_cast<double>(source.cols) / grey.cols,
                     sy = static_cast<double>(source.rows) / grey.rows;
        map =
            cv::Matx23d(map(0, 0) / sx, map(0, 1) / sy, map(0, 2), map(1, 0) / sx, map(1, 1) / sy, map(1, 2));
    }
    cv::Mat page;
    cv::warpAffine(source, page, map, size, cv::INTER_LINEAR, cv::BORDER_REPLICATE);

    cv::Mat even;
    cv::divide(page, PaperLevel(page), even, 255.0);
    cv::Mat dark = 255 - even;
    const double unit = longSide / 2048.0;
    cv::GaussianBlur(dark, dark, {0, 0}, std::max(0.5, 0.8 * unit));

    cv::Mat split;
    const double otsu = cv::threshold(dark, split, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    const double ink = InkLevel(dark, otsu);
    cv::Mat strong, weak;
    cv::threshold(dark, strong, 0.5 * ink - 0.5, 255, cv::THRESH_BINARY);
    cv::threshold(dark, weak, std::max(0.25 * ink, 16.0), 255, cv::THRESH_BINARY);
    const int speck = std::max(2, static_cast<int>(std::lround(24 * unit * unit)));
    cv::Mat keep = Hysteresis(weak, strong, speck);
    // The anti-aliased fringe just outside the kept pixels stays with its line.
    cv::dilate(keep, keep, cv::getStructuringElement(cv::MORPH_RECT, {3, 3}));

    dark.convertTo(result.alpha, CV_8U, Gain * 255.0 / ink);
    result.alpha.setTo(0, keep == 0);
    return result;
}

} // namespace tintora
