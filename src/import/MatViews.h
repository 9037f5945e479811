#pragma once
// MatViews: OpenCV matrices over Qt images and outline rasters, without copying. Internal to
// the import target (the only one that sees OpenCV).

#include "import/OutlineRaster.h"

#include <QImage>
#include <opencv2/core.hpp>

namespace tintora {

struct MatViews {
    // A view of an RGB888 or Grayscale8 image (shares its pixels; the image must outlive it).
    static cv::Mat View(const QImage& image);
    // Luminance of an RGB888 image.
    static cv::Mat Grey(const QImage& rgb);
    // A copy of an 8-bit single-channel matrix as an outline raster.
    static OutlineRaster ToOutline(const cv::Mat& alpha);
};

} // namespace tintora
