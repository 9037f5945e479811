#include "import/PageFinder.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tintora {

namespace {

// The paper's brightness without its lines: a closing wider than any line.
cv::Mat Paper(const cv::Mat& grey, int kernel) {
    cv::Mat paper;
    cv::morphologyEx(grey, paper, cv::MORPH_CLOSE,
                     cv::getStructuringElement(cv::MORPH_RECT, {kernel, kernel}));
    return paper;
}

double Profile(const cv::Mat& ink, double degrees) {
    const cv::Point2f centre(ink.cols / 2.f, ink.rows / 2.f);
    cv::Mat turned;
    cv::warpAffine(ink, turned, cv::getRotationMatrix2D(centre, degrees, 1.0), ink.size(), cv::INTER_LINEAR);
    cv::Mat rows, cols;
    cv::reduce(turned, rows, 1, cv::REDUCE_SUM, CV_64F);
    cv::reduce(turned, cols, 0, cv::REDUCE_SUM, CV_64F);
    return rows.dot(rows) + cols.dot(cols);
}

} // namespace

PageFrame PageFinder::Find(const cv::Mat& grey) {
    PageFrame frame = PageFrame::Whole(grey.cols, grey.rows);
    // The edges are looked for at under 1,100 pixels (shrunk by a whole factor, OpenCV's fast
    // path): they are long, so the fitted box is still precise to a few hundredths of a degree.
    const int factor = (std::max(grey.cols, grey.rows) + 1099) / 1100;
    cv::Mat small = grey;
    if (factor > 1)
        cv::resize(grey, small, {grey.cols / factor, grey.rows / factor}, 0, 0, cv::INTER_AREA);
    PageFrame edges = PageFrame::Whole(small.cols, small.rows);
    if (FindEdges(small, edges)) {
        frame = edges.Scaled(static_cast<double>(grey.cols) / small.cols);
        return frame;
    }
    frame.tiltDegrees = LineSlant(grey);
    if (frame.tiltDegrees != 0) {
        // The largest upright rectangle inside the turned picture, so no corner is blank.
        const double t = std::abs(frame.tiltDegrees) * CV_PI / 180;
        const double w = grey.cols, h = grey.rows;
        const double c = std::cos(t), s = std::sin(t);
        const double scale = std::min(w / (w * c + h * s), h / (w * s + h * c));
        frame.width = w * scale;
        frame.height = h * scale;
    }
    return frame;
}

bool PageFinder::FindEdges(const cv::Mat& grey, PageFrame& frame) {
    const int kernel = std::max(5, std::max(grey.cols, grey.rows) / 80);
    const cv::Mat paper = Paper(grey, kernel);
    cv::Mat bright;
    const double level = cv::threshold(paper, bright, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    // A page edge is a clear step of brightness with surround on the picture's border.
    const double paperMean = cv::mean(paper, bright)[0];
    cv::Mat dark = 255 - bright;
    const double darkShare = cv::countNonZero(dark) / static_cast<double>(grey.total());
    if (darkShare < 0.01 || darkShare > 0.6 || paperMean - cv::mean(paper, dark)[0] < 40 || level <= 0)
        return false;
    // The surround shows along the picture's border (a drawing on white paper that fills the
    // picture has none).
    const int border = 2 * (grey.cols + grey.rows);
    const int surround = cv::countNonZero(dark.row(0)) + cv::countNonZero(dark.row(dark.rows - 1)) +
                         cv::countNonZero(dark.col(0)) + cv::countNonZero(dark.col(dark.cols - 1));
    if (surround < border / 4)
        return false;
    // The page is the bright piece with the largest outer contour (dark drawing inside the page
    // is still page).
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(bright, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_NONE);
    double area = 0;
    const std::vector<cv::Point>* outline = nullptr;
    for (const auto& contour : contours) {
        const double a = cv::contourArea(contour);
        if (a > area)
            area = a, outline = &contour;
    }
    if (!outline)
        return false;
    const cv::RotatedRect box = cv::minAreaRect(*outline);
    if (area < 0.3 * grey.total() || area < 0.92 * box.size.area())
        return false; // not a rectangle of paper
    // Of two neighbouring sides of the box, the one nearer to level is the page's width.
    cv::Point2f corners[4];
    box.points(corners);
    cv::Point2f across = corners[1] - corners[0];
    cv::Point2f down = corners[2] - corners[1];
    if (std::abs(across.x) < std::abs(across.y))
        std::swap(across, down);
    if (across.x < 0)
        across = -across;
    const double width = std::hypot(across.x, across.y), height = std::hypot(down.x, down.y);
    if (width < 1 || height < 1)
        return false;
    double degrees = std::atan2(across.y, across.x) * 180 / CV_PI;
    if (std::abs(degrees) > MaxTilt)
        degrees = 0;
    frame.centreX = box.center.x;
    frame.centreY = box.center.y;
    // A little inside the edge, where the shadow of the page's border ends.
    const double inset = std::max(2.0, std::max(width, height) * 0.004);
    frame.width = std::max(1.0, width - 2 * inset);
    frame.height = std::max(1.0, height - 2 * inset);
    // An edge sloping down to the right (y grows) is a page turned clockwise as seen.
    frame.tiltDegrees = -degrees;
    frame.edgeFound = true;
    return true;
}

double PageFinder::LineSlant(const cv::Mat& grey) {
    // The lines as ink at about 512 pixels, dark against the local paper.
    const double scale = 512.0 / std::max(grey.cols, grey.rows);
    cv::Mat small;
    cv::resize(grey, small, {}, scale, scale, cv::INTER_AREA);
    cv::Mat ink;
    cv::subtract(Paper(small, 9), small, ink);
    cv::threshold(ink, ink, 40, 1.0, cv::THRESH_BINARY);
    ink.convertTo(ink, CV_32F);
    if (cv::countNonZero(ink) < 200)
        return 0;
    double best = 0, bestScore = Profile(ink, 0);
    const double level = bestScore;
    for (double a = -5; a <= 5.001; a += 0.5) {
        const double score = Profile(ink, a);
        if (score > bestScore)
            best = a, bestScore = score;
    }
    for (double a = best - 0.45; a <= best + 0.451; a += 0.05) {
        const double score = Profile(ink, a);
        if (score > bestScore)
            best = a, bestScore = score;
    }
    // Only a clear alignment counts: a round drawing scores alike at every angle.
    if (bestScore < level * 1.05 || std::abs(best) < 0.1)
        return 0;
    // The profile is best when the content is turned by `best`: the page was tilted by -best.
    return -best;
}

} // namespace tintora
