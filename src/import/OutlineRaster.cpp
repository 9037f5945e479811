/*
 * Turns packed coverage bytes into pictures of black lines, on transparency, on white paper or as
 * PNG bytes.
 */
#include "import/OutlineRaster.h"

#include "engine/gfx/ImageCodec.h"

namespace tintora {

QImage OutlineRaster::ToImage() const {
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const std::uint8_t* a = alpha.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x)
            row[x] = qRgba(0, 0, 0, a[x]);
    }
    return image;
}

QImage OutlineRaster::ToPaperImage() const {
    QImage image(width, height, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y) {
        // scanLine steps over Qt's row padding: at width 5 a grey row takes 8 bytes, while alpha's
        // takes 5.
        std::uint8_t* row = image.scanLine(y);
        const std::uint8_t* a = alpha.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x)
            row[x] = static_cast<std::uint8_t>(255 - a[x]);
    }
    return image;
}

QByteArray OutlineRaster::EncodePng() const {
    // Zero-filled, so the grey bytes stay black and only the odd bytes are written: pixel 3's
    // alpha goes to byte 7.
    std::vector<std::uint8_t> greyAlpha(alpha.size() * 2, 0);
    for (std::size_t i = 0; i < alpha.size(); ++i)
        greyAlpha[2 * i + 1] = alpha[i];
    return ImageCodec::EncodePng(greyAlpha.data(), width, height, width * 2, 2, false);
}

} // namespace tintora
