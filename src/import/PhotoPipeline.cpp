#include "import/PhotoPipeline.h"

#include "import/LineArtPipeline.h"
#include "import/RegionMerger.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tintora {

namespace {

cv::Mat Smoothed(const cv::Mat& rgb, int workLongSide) {
    const double scale = static_cast<double>(workLongSide) / std::max(rgb.cols, rgb.rows);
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
    // The picture's frame (marked -1 all round) takes the labels just inside it, so no region
    // runs along an edge as a strip of its own.
    if (labels.rows > 2 && labels.cols > 2) {
        labels.row(1).copyTo(labels.row(0));
        labels.row(labels.rows - 2).copyTo(labels.row(labels.rows - 1));
        labels.col(1).copyTo(labels.col(0));
        labels.col(labels.cols - 2).copyTo(labels.col(labels.cols - 1));
    }
    // The watershed's borders between regions are -1 too: each such pixel takes a neighbour's
    // label, sweeping until none is left. Labels become 0..count-1.
    for (bool left = true; left;) {
        left = false;
        for (int y = 0; y < labels.rows; ++y) {
            int* l = labels.ptr<int>(y);
            for (int x = 0; x < labels.cols; ++x) {
                if (l[x] > 0)
                    continue;
                const int options[4] = {x > 0 ? l[x - 1] : 0, y > 0 ? labels.at<int>(y - 1, x) : 0,
                                        x + 1 < labels.cols ? l[x + 1] : 0,
                                        y + 1 < labels.rows ? labels.at<int>(y + 1, x) : 0};
                for (int o : options)
                    if (o > 0) {
                        l[x] = o;
                        break;
                    }
                left = left || l[x] <= 0;
            }
        }
    }
    labels -= 1;
    return count;
}

// Each pixel takes the label most of its 5 x 5 neighbourhood has (its own on a tie): borders
// lose the watershed's stairs and slivers, which a painting would otherwise split at every
// narrow place.
void Majority(cv::Mat& labels, int radius) {
    const cv::Mat source = labels.clone();
    int seen[25], votes[25];
    for (int y = 0; y < labels.rows; ++y) {
        for (int x = 0; x < labels.cols; ++x) {
            int kinds = 0;
            for (int dy = -radius; dy <= radius; ++dy) {
                const int* row = source.ptr<int>(std::clamp(y + dy, 0, labels.rows - 1));
                for (int dx = -radius; dx <= radius; ++dx) {
                    const int l = row[std::clamp(x + dx, 0, labels.cols - 1)];
                    int k = 0;
                    while (k < kinds && seen[k] != l)
                        ++k;
                    if (k == kinds)
                        seen[kinds] = l, votes[kinds++] = 0;
                    ++votes[k];
                }
            }
            const int own = source.at<int>(y, x);
            int best = own, bestVotes = 0;
            for (int k = 0; k < kinds; ++k)
                if (votes[k] > bestVotes || (votes[k] == bestVotes && seen[k] == own))
                    best = seen[k], bestVotes = votes[k];
            labels.at<int>(y, x) = best;
        }
    }
}

// Connected pieces as labels of their own (a majority pass can cut a region in two).
int Pieces(cv::Mat& labels) {
    cv::Mat pieces = cv::Mat::zeros(labels.size(), CV_32S);
    int count = 0;
    std::vector<cv::Point> stack;
    for (int y = 0; y < labels.rows; ++y)
        for (int x = 0; x < labels.cols; ++x) {
            if (pieces.at<int>(y, x))
                continue;
            const int label = labels.at<int>(y, x);
            pieces.at<int>(y, x) = ++count;
            stack.push_back({x, y});
            while (!stack.empty()) {
                const cv::Point p = stack.back();
                stack.pop_back();
                const cv::Point next[4] = {{p.x - 1, p.y}, {p.x + 1, p.y}, {p.x, p.y - 1}, {p.x, p.y + 1}};
                for (const cv::Point& n : next)
                    if (n.x >= 0 && n.y >= 0 && n.x < labels.cols && n.y < labels.rows &&
                        !pieces.at<int>(n) && labels.at<int>(n) == label) {
                        pieces.at<int>(n) = count;
                        stack.push_back(n);
                    }
            }
        }
    labels = pieces - 1;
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

double PhotoPipeline::DetailAim(int detail) {
    // A painting finds more regions than were merged once they are many and small: its gap
    // closing cuts a region at a narrow place, and lines meeting leave slivers. On generated
    // photos (seeds 3, 7, 11, 23) it finds about as many at 30 and 1.1 x at 600, while small
    // settings read better a little over: 1.25 x at 30 down to 0.75 x at 600, by the
    // logarithm of the setting.
    const double t = std::log(std::max(1, detail) / 30.0) / std::log(20.0);
    return 1.25 - 0.5 * std::clamp(t, 0.0, 1.0);
}

PhotoPipeline::Result PhotoPipeline::Run(const cv::Mat& rgb, int detail, int longSide, int workLongSide) {
    Result result;
    const cv::Mat lab = Smoothed(rgb, workLongSide);
    cv::Mat labels;
    const int count = Superpixels(lab, labels);
    // No region under a sixth of an average one: too small to colour.
    const int minArea = std::max(6, static_cast<int>(lab.total() / (detail * 6)));
    const int aim = std::max(2, static_cast<int>(std::lround(detail * DetailAim(detail))));
    const int merged = RegionMerger::Merge(labels, count, lab, aim, minArea);
    Majority(labels, 2);
    result.regions = RegionMerger::Merge(labels, Pieces(labels), lab, merged, minArea);

    const cv::Size size = LineArtPipeline::OutlineSize(lab.cols, lab.rows, longSide);
    cv::Mat border;
    cv::resize(Borders(labels), border, size, 0, 0, cv::INTER_LINEAR);
    const double unit = static_cast<double>(size.width) / lab.cols;
    if (unit > 2)
        cv::GaussianBlur(border, border, {0, 0}, unit * 0.3);
    border.convertTo(result.alpha, CV_8U, 2.0 * 255.0);
    return result;
}

} // namespace tintora
