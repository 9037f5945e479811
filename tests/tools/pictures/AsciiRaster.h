#pragma once

#include <QImage>
#include <string>
#include <vector>

// A small outline raster drawn in text, one string per row: '#' = line (alpha 255), '.' = open
// (alpha 0), digits = alpha in tenths of 255 rounded ("7" = 178, open; "8" = 204, line),
// 'a' = 191 exactly, 'b' = 192. Black with the coverage in alpha, like a real outline.
inline QImage Raster(const std::vector<std::string>& rows) {
    QImage image(int(rows.front().size()), int(rows.size()), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const char c = rows[size_t(y)][size_t(x)];
            int alpha = 0;
            if (c == '#') {
                alpha = 255;
            } else if (c == 'a') {
                alpha = 191;
            } else if (c == 'b') {
                alpha = 192;
            } else if (c >= '0' && c <= '9') {
                alpha = (c - '0') * 255 / 10 + ((c - '0') * 255 % 10 >= 5 ? 1 : 0);
            }
            image.setPixel(x, y, qRgba(0, 0, 0, alpha));
        }
    }
    return image;
}
