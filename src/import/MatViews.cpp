/*
 * Borrows a Qt image's pixels as an OpenCV matrix, and copies matrices out into memory of their
 * own.
 */
#include "import/MatViews.h"

#include <opencv2/imgproc.hpp>

#include <cstring>

namespace tintora {

cv::Mat MatViews::View(const QImage& image) {
    // Any format but Grayscale8 is read as three bytes a pixel.
    const int type = image.format() == QImage::Format_Grayscale8 ? CV_8UC1 : CV_8UC3;
    // const_cast: the view is only read; constBits keeps the image from detaching.
    return cv::Mat(image.height(), image.width(), type, const_cast<uchar*>(image.constBits()),
                   static_cast<std::size_t>(image.bytesPerLine()));
}

cv::Mat MatViews::Grey(const QImage& rgb) {
    const cv::Mat view = View(rgb);
    // A clone, because the view is only good while the image's pixels live.
    if (view.channels() == 1)
        return view.clone();
    cv::Mat grey;
    cv::cvtColor(view, grey, cv::COLOR_RGB2GRAY);
    return grey;
}

OutlineRaster MatViews::ToOutline(const cv::Mat& alpha) {
    OutlineRaster out;
    out.width = alpha.cols;
    out.height = alpha.rows;
    out.alpha.resize(static_cast<std::size_t>(alpha.cols) * alpha.rows);
    // Row by row, since matrix rows may be padded while the raster's are packed.
    for (int y = 0; y < alpha.rows; ++y)
        std::memcpy(out.alpha.data() + static_cast<std::size_t>(y) * alpha.cols, alpha.ptr(y), alpha.cols);
    return out;
}

} // namespace tintora
