#include "painting/CaptureComposite.h"

#include <algorithm>
#include <cstdint>
#include <future>
#include <thread>
#include <vector>

namespace tintora {

namespace {

// x / 255 rounded, exact for x in 0 .. 255 * 255.
inline std::uint32_t Div255(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

inline std::uint8_t Over(std::uint32_t top, std::uint32_t alpha, std::uint32_t below) {
    return static_cast<std::uint8_t>(Div255(top * alpha + below * (255 - alpha)));
}

void ComposeRows(const std::uint8_t* paint, const std::uint8_t* outline, std::uint8_t* out,
                 std::size_t pixels, Color32 paper) {
    for (std::size_t i = 0; i < pixels; ++i) {
        const std::uint8_t* p = paint + 4 * i;
        const std::uint8_t* o = outline + 4 * i;
        std::uint8_t* d = out + 3 * i;
        const std::uint32_t pa = p[3], oa = o[3];
        const std::uint8_t r = Over(p[0], pa, paper.r), g = Over(p[1], pa, paper.g),
                           b = Over(p[2], pa, paper.b);
        d[0] = Over(o[0], oa, r);
        d[1] = Over(o[1], oa, g);
        d[2] = Over(o[2], oa, b);
    }
}

} // namespace

Ref<Texture2D> CaptureComposite::Compose(const Texture2D& paint, const Texture2D& outline, Color32 paper) {
    if (paint.Format() != TextureFormat::RGBA32 || outline.Format() != TextureFormat::RGBA32 ||
        paint.Width() != outline.Width() || paint.Height() != outline.Height())
        return {};
    const int w = paint.Width(), h = paint.Height();
    auto rgb = Texture2D::Create(w, h, TextureFormat::RGB24);
    const int parts = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 4);
    const int rowsEach = (h + parts - 1) / parts;
    std::vector<std::future<void>> work;
    for (int part = 0; part < parts; ++part) {
        const int y0 = part * rowsEach, y1 = std::min(h, y0 + rowsEach);
        if (y0 >= y1)
            break;
        const std::size_t first = static_cast<std::size_t>(y0) * w,
                          count = static_cast<std::size_t>(y1 - y0) * w;
        auto rows = [&, first, count] {
            ComposeRows(paint.Data() + 4 * first, outline.Data() + 4 * first, rgb->Data() + 3 * first, count,
                        paper);
        };
        if (part + 1 == parts || y1 == h)
            rows(); // the last part on this thread
        else
            work.push_back(std::async(std::launch::async, rows));
    }
    for (auto& job : work)
        job.get();
    rgb->Apply();
    return rgb;
}

} // namespace tintora
