#pragma once
// OutlineRaster: an imported outline, one alpha byte a pixel (the line's coverage, 255 on a
// line, 0 on paper), rows top first. Lines are black; ToImage gives the picture file's pixels.

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <vector>

namespace tintora {

struct OutlineRaster {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    // Black lines with this alpha on transparency (ARGB32, not premultiplied).
    QImage ToImage() const;
    // Black lines over white paper: what a preview shows.
    QImage ToPaperImage() const;
    // A grey + alpha PNG of black lines (the project's fast encoder).
    QByteArray EncodePng() const;
};

} // namespace tintora
