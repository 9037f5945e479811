#pragma once
// RegionMerger: joins neighbouring regions of a label map until a given number remain. First
// every region under `minArea` pixels joins its most alike neighbour (a region too small to
// colour is no use); then the pair whose joining adds the least colour variance (Ward's cost:
// a1 a2 / (a1 + a2) x the squared distance of their mean colours) joins, again and again.
// Works on a region adjacency graph, so the cost is in the number of regions, not pixels.
// Internal to the import target; thread-safe (no shared state).

#include <opencv2/core.hpp>

namespace tintora {

struct RegionMerger {
    // `labels`: CV_32S, 0..count-1 at every pixel, changed in place to 0..result-1.
    // `colour`: CV_8UC3 of the same size. Returns the number of regions left.
    static int Merge(cv::Mat& labels, int count, const cv::Mat& colour, int target, int minArea);
};

} // namespace tintora
