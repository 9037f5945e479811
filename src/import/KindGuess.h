#pragma once
// KindGuess: whether a picture looks like line art or like a photo. Line art is mostly paper
// (near white once the paper is evened out), with few middle tones and little colour; a photo
// has tones everywhere. Internal to the import target; thread-safe.

#include "import/ImportKind.h"

#include <opencv2/core.hpp>

namespace tintora {

struct KindGuess {
    // `rgb`: CV_8UC3, any size (looked at about 256 pixels wide).
    static ImportKind Guess(const cv::Mat& rgb);
};

} // namespace tintora
