#pragma once
// PhotoPipeline: a photo turned into a line drawing with about `detail` regions.
//  1. At WorkLongSide pixels, in Lab colour, an edge-preserving smoothing (two bilateral
//     passes) evens out texture and noise while keeping the edges between things;
//  2. a watershed from a grid of seeds over the colour gradient cuts it into small
//     superpixels that follow those edges;
//  3. RegionMerger joins them: specks first, then the most alike neighbours, down to `detail`
//     x DetailAim(detail); a majority filter then smooths the borders, and pieces it cut off
//     that are too small to colour join a neighbour;
//  4. the borders between regions, one work pixel wide, are scaled to the outline and become
//     anti-aliased lines (coverage 2 x the scaled border, so two border pixels that touch
//     only at a corner still join), closed by
//     construction: every two neighbouring regions have a border between them.
// The preview runs the same steps on a smaller work copy (PreviewWorkLongSide), so it follows a
// slider: the same number of regions, their borders a little coarser.
// Internal to the import target; thread-safe (no shared state).

#include <opencv2/core.hpp>

namespace tintora {

struct PhotoPipeline {
    static constexpr int WorkLongSide = 480;
    static constexpr int PreviewWorkLongSide = 256;
    // The share of `detail` the merge aims at (see Run).
    static double DetailAim(int detail);
    struct Result {
        cv::Mat alpha; // CV_8UC1, the outline's coverage
        int regions = 0;
    };
    // `rgb`: CV_8UC3 in RGB order.
    static Result Run(const cv::Mat& rgb, int detail, int longSide, int workLongSide = WorkLongSide);
};

} // namespace tintora
