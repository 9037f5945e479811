#include "RegionCounter.h"

RegionCounter::Labels RegionCounter::LabelAlpha(const uint8_t* alpha, int width, int height, int threshold) {
    Labels result;
    result.width = width;
    result.height = height;
    const int64_t count = int64_t(width) * height;
    result.label.assign(size_t(count), -1);
    std::vector<int32_t>& label = result.label;
    constexpr int32_t unvisited = -2;
    for (int64_t i = 0; i < count; ++i) {
        if (alpha[i] <= threshold) {
            label[size_t(i)] = unvisited;
        }
    }
    std::vector<int64_t> stack;
    for (int64_t start = 0; start < count; ++start) {
        if (label[size_t(start)] != unvisited) {
            continue;
        }
        const auto region = int32_t(result.areas.size());
        int64_t area = 0;
        bool border = false;
        label[size_t(start)] = region;
        stack.push_back(start);
        while (!stack.empty()) {
            const int64_t p = stack.back();
            stack.pop_back();
            ++area;
            const int x = int(p % width);
            const int y = int(p / width);
            border = border || x == 0 || y == 0 || x == width - 1 || y == height - 1;
            const auto visit = [&](int64_t q) {
                if (label[size_t(q)] == unvisited) {
                    label[size_t(q)] = region;
                    stack.push_back(q);
                }
            };
            if (x > 0) {
                visit(p - 1);
            }
            if (x + 1 < width) {
                visit(p + 1);
            }
            if (y > 0) {
                visit(p - width);
            }
            if (y + 1 < height) {
                visit(p + width);
            }
        }
        result.areas.push_back(area);
        result.touchesBorder.push_back(border);
    }
    return result;
}

std::vector<uint8_t> RegionCounter::AlphaOf(const QImage& image) {
    const QImage alpha = image.convertToFormat(QImage::Format_Alpha8);
    std::vector<uint8_t> bytes(size_t(alpha.width()) * size_t(alpha.height()));
    for (int y = 0; y < alpha.height(); ++y) {
        const uchar* row = alpha.constScanLine(y);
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
