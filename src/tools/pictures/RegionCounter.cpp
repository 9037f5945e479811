/*
 * Finds the connected non-line areas of a picture by flood fill. Count goes through Label, which
 * flattens the image to alpha bytes with AlphaOf and passes them to LabelAlpha, where the filling
 * happens. Nothing is kept between calls.
 */
#include "RegionCounter.h"

RegionCounter::Labels RegionCounter::LabelAlpha(const uint8_t* alpha, int width, int height, int threshold) {
    Labels result;
    result.width = width;
    result.height = height;
    const int64_t count = int64_t(width) * height;
    result.label.assign(size_t(count), -1);
    std::vector<int32_t>& label = result.label;
    // Differs from -1 for line and from region indices, which start at 0, so the label array also
    // serves as the record of what is still to be filled.
    constexpr int32_t unvisited = -2;
    for (int64_t i = 0; i < count; ++i) {
        if (alpha[i] <= threshold) {
            label[size_t(i)] = unvisited;
        }
    }
    // Span filling: each popped seed fills its whole run on the row, then seeds the runs it
    // touches on the rows above and below. Pixels are visited a small constant number of times.
    struct Seed {
        int x;
        int y;
    };
    std::vector<Seed> stack;
    for (int y0 = 0; y0 < height; ++y0) {
        for (int x0 = 0; x0 < width; ++x0) {
            if (label[size_t(y0) * width + x0] != unvisited) {
                continue;
            }
            // The index is the region's position in areas and touchesBorder, so both get their
            // entry together once the fill is done.
            const auto region = int32_t(result.areas.size());
            int64_t area = 0;
            bool border = false;
            stack.push_back({x0, y0});
            while (!stack.empty()) {
                const Seed seed = stack.back();
                stack.pop_back();
                int32_t* row = label.data() + size_t(seed.y) * width;
                // A run can be seeded from several neighbouring runs before it is filled. Without
                // this check its pixels would be added to the area again.
                if (row[seed.x] != unvisited) {
                    continue;
                }
                int left = seed.x;
                while (left > 0 && row[left - 1] == unvisited) {
                    --left;
                }
                int right = seed.x;
                while (right + 1 < width && row[right + 1] == unvisited) {
                    ++right;
                }
                for (int x = left; x <= right; ++x) {
                    row[x] = region;
                }
                area += right - left + 1;
                border = border || seed.y == 0 || seed.y == height - 1 || left == 0 || right == width - 1;
                for (const int y : {seed.y - 1, seed.y + 1}) {
                    if (y < 0 || y >= height) {
                        continue;
                    }
                    const int32_t* next = label.data() + size_t(y) * width;
                    for (int x = left; x <= right; ++x) {
                        // Seeds the first open pixel of a run within the span. With left 2, right
                        // 6 and open pixels 2, 3, 5 and 6, it pushes 2 and 5.
                        if (next[x] == unvisited && (x == left || next[x - 1] != unvisited)) {
                            stack.push_back({x, y});
                        }
                    }
                }
            }
            result.areas.push_back(area);
            result.touchesBorder.push_back(border);
        }
    }
    return result;
}

std::vector<uint8_t> RegionCounter::AlphaOf(const QImage& image) {
    const QImage alpha = image.convertToFormat(QImage::Format_Alpha8);
    std::vector<uint8_t> bytes(size_t(alpha.width()) * size_t(alpha.height()));
    for (int y = 0; y < alpha.height(); ++y) {
        const uchar* row = alpha.constScanLine(y);
        // Scan lines may be padded at the end, so rows are copied one by one at their plain width.
        std::copy(row, row + alpha.width(), bytes.begin() + ptrdiff_t(y) * alpha.width());
    }
    return bytes;
}

RegionCounter::Labels RegionCounter::Label(const QImage& image, int threshold) {
    const std::vector<uint8_t> alpha = AlphaOf(image);
    return LabelAlpha(alpha.data(), image.width(), image.height(), threshold);
}

int RegionCounter::Count(const QImage& image, int threshold) {
    return int(Label(image, threshold).areas.size());
}
