#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

// Regions of a line-art raster: the 4-connected areas of pixels whose alpha is at most the
// threshold (191 of 255, that is 0.75), the outside area included. Pixels above the
// threshold are line. Pure functions; safe from any thread.
class RegionCounter {
public:
    static constexpr int kLineAlpha = 191;

    struct Labels {
        int width = 0;
        int height = 0;
        std::vector<int32_t> label;      // per pixel: region index, or -1 for a line pixel
        std::vector<int64_t> areas;      // per region: number of pixels
        std::vector<bool> touchesBorder; // per region: reaches the image edge (the outside)
    };

    // Labels the regions of a mask given as one byte per pixel (alpha), row-major.
    static Labels LabelAlpha(const uint8_t* alpha, int width, int height, int threshold = kLineAlpha);
    static Labels Label(const QImage& image, int threshold = kLineAlpha);
    static int Count(const QImage& image, int threshold = kLineAlpha);
    // The alpha channel of any image as one byte per pixel, row-major without padding.
    static std::vector<uint8_t> AlphaOf(const QImage& image);
};
