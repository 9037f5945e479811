/*
 * Reads benchmark pictures from the bench data folder and works out the inputs the paint
 * benchmarks share. The outside mask is flooded from the corner pixel of the decoded outline,
 * checked against a known pixel count, then flipped to the layer's row order. An input that cannot
 * be opened or decoded, or that gives the wrong size or count, aborts the process, so no timing is
 * taken on it.
 */
#include "PaintBenchData.h"

#include "engine/gfx/ImageCodec.h"

#include <QFile>
#include <cstdio>
#include <cstdlib>

namespace paintbench {

QByteArray ReadBenchFile(const std::string& name) {
    QFile f(QString::fromStdString(std::string(TINTORA_BENCH_DATA) + "/" + name));
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "paint_bench: missing %s\n", name.c_str());
        std::abort();
    }
    return f.readAll();
}

const std::vector<std::uint8_t>& OutsideRegionMask() {
    // The static initialiser runs the decode and flood on the first call alone; later calls return
    // the same vector.
    static const std::vector<std::uint8_t> mask = [] {
        tintora::DecodedImage img;
        std::string error;
        if (!tintora::ImageCodec::Decode(ReadBenchFile("line_2048.png"), img, &error) ||
            img.width != LayerSize || img.height != LayerSize) {
            std::fprintf(stderr, "paint_bench: line_2048.png: %s\n", error.c_str());
            std::abort();
        }
        const int n = LayerSize;
        std::vector<std::uint8_t> open(static_cast<std::size_t>(n) * n), out(open.size(), 0);
        for (std::size_t i = 0; i < open.size(); ++i)
            open[i] = img.rgba[i * 4 + 3] <= 191;
        std::vector<int> stack{0};
        out[0] = 255;
        std::size_t count = 0;
        while (!stack.empty()) {
            const int p = stack.back();
            stack.pop_back();
            ++count;
            const int x = p % n, y = p / n;
            const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& q : next) {
                if (q[0] < 0 || q[1] < 0 || q[0] >= n || q[1] >= n)
                    continue;
                const int k = q[1] * n + q[0];
                // A pixel is marked when it is pushed, not when it is popped, so it enters the
                // stack once and `count` equals the number of marked pixels.
                if (open[static_cast<std::size_t>(k)] && !out[static_cast<std::size_t>(k)]) {
                    out[static_cast<std::size_t>(k)] = 255;
                    stack.push_back(k);
                }
            }
        }
        if (count != 2390442) {
            std::fprintf(stderr, "paint_bench: outside region has %zu pixels, expected 2390442\n", count);
            std::abort();
        }
        // Decoded rows are top-down; masks are bottom-up like the layer.
        std::vector<std::uint8_t> flipped(out.size());
        for (int y = 0; y < n; ++y)
            std::copy_n(out.begin() + static_cast<long>(y) * n, n,
                        flipped.begin() + static_cast<long>(n - 1 - y) * n);
        return flipped;
    }();
    return mask;
}

// Rows start again at the top once y passes the lower margin, so a large `count` paints over
// earlier rows. With radius 30 and spacing 10 the margin is 32: x runs from 32 to 2012, and 2022
// exceeds 2016, so the next row starts at (32, 92).
std::vector<std::pair<float, float>> StrokeCentres(float radius, float spacing, int count) {
    std::vector<std::pair<float, float>> out;
    out.reserve(static_cast<std::size_t>(count));
    const float margin = radius + 2.f;
    float x = margin, y = margin;
    for (int i = 0; i < count; ++i) {
        out.emplace_back(x, y);
        x += spacing;
        if (x > LayerSize - margin) {
            x = margin;
            y += 2.f * radius;
            if (y > LayerSize - margin)
                y = margin;
        }
    }
    return out;
}

} // namespace paintbench
