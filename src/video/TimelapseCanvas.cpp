/*
 * Scales the layer and the outline to the video frame by box averaging and blends them into an
 * opaque picture. The constructor fixes the frame size, the layer span under each frame column and
 * row, and the line coverage, none of which change later. Update picks the changed rectangle and
 * Resample recomputes the frame pixels it touches. HoldFrame copies the current frame, and Wipe
 * later mixes that copy with the newer frame in a third buffer. Layer rows run bottom-up and frame
 * rows top-down, so vertical mappings are flipped.
 */
#include "video/TimelapseCanvas.h"

#include <algorithm>
#include <cmath>

namespace tintora {

namespace {
// Rounds to the nearest even number but never below 2, so a very thin picture still has a frame:
// 607.5 gives 303.75, then 304, then 608.
int Even(double v) {
    return std::max(2, static_cast<int>(std::lround(v / 2.0)) * 2);
}
} // namespace

void TimelapseCanvas::FrameSize(int w, int h, int& fw, int& fh) {
    // The 1 avoids a division by zero for an empty picture. 1600 x 900 scales by 0.675 to 1080 x
    // 608.
    const double scale = static_cast<double>(LongSide) / std::max({w, h, 1});
    fw = Even(w * scale);
    fh = Even(h * scale);
}

TimelapseCanvas::TimelapseCanvas(int lw, int lh, const Texture2D* outline) : layerWidth(lw), layerHeight(lh) {
    FrameSize(lw, lh, width, height);
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    frame.assign(pixels * 4, 255);
    auto spans = [](int frameSide, int layerSide, std::vector<int>& from, std::vector<int>& to) {
        const double s = static_cast<double>(layerSide) / frameSide;
        for (int i = 0; i < frameSide; ++i) {
            // For a non-empty layer each span holds at least one pixel. With 2.5 layer pixels per
            // frame pixel the spans start [0, 2), [2, 5); with 0.5, frame pixels 0 and 1 both read
            // layer pixel 0.
            const int a = std::min(layerSide - 1, static_cast<int>(i * s));
            from.push_back(a);
            to.push_back(std::min(layerSide, std::max(a + 1, static_cast<int>((i + 1) * s))));
        }
    };
    spans(width, lw, columnFrom, columnTo);
    spans(height, lh, rowFrom, rowTo);
    lines.assign(pixels, 0);
    if (outline && outline->Width() > 0 && outline->Height() > 0) {
        const int bpp = outline->BytesPerPixel();
        const int channel = outline->Format() == TextureFormat::Alpha8 ? 0 : 3;
        // RGB24 has no alpha to read, so its coverage stays 0 and no lines are drawn.
        if (outline->Format() != TextureFormat::RGB24) {
            // Box average of the raster pixels under each frame pixel: thin lines stay grey,
            // not broken.
            const double sx = static_cast<double>(outline->Width()) / width;
            const double sy = static_cast<double>(outline->Height()) / height;
            for (int y = 0; y < height; ++y) {
                // Frame row 0 reads the raster's last rows: with 2160 raster rows for 1080 frame
                // rows, y = 0 averages rows 2158 and 2159.
                const int r0 = static_cast<int>((height - 1 - y) * sy);
                const int r1 = std::max(r0 + 1, static_cast<int>((height - y) * sy));
                for (int x = 0; x < width; ++x) {
                    const int c0 = static_cast<int>(x * sx);
                    const int c1 = std::max(c0 + 1, static_cast<int>((x + 1) * sx));
                    int sum = 0, n = 0;
                    for (int r = r0; r < r1 && r < outline->Height(); ++r) {
                        const std::uint8_t* row =
                            outline->Data() + static_cast<std::size_t>(r) * outline->Stride();
                        for (int c = c0; c < c1 && c < outline->Width(); ++c, ++n)
                            sum += row[c * bpp + channel];
                    }
                    lines[static_cast<std::size_t>(y) * width + x] =
                        static_cast<std::uint8_t>(n ? sum / n : 0);
                }
            }
        }
    }
    // Gives a valid frame before the first Update: white paper darkened by the lines.
    for (std::size_t i = 0; i < pixels; ++i) {
        const std::uint8_t v = static_cast<std::uint8_t>(255 - lines[i]);
        frame[i * 4] = frame[i * 4 + 1] = frame[i * 4 + 2] = v;
    }
}

void TimelapseCanvas::Update(const PaintableTexture& layer) {
    RectInt dirty =
        seenVersion == 0 ? RectInt{0, 0, layer.Width(), layer.Height()} : layer.ChangedSince(seenVersion);
    seenVersion = layer.Version();
    dirty = dirty.Intersected({0, 0, layer.Width(), layer.Height()});
    if (!dirty.IsEmpty())
        Resample(layer, dirty);
}

void TimelapseCanvas::Resample(const PaintableTexture& layer, RectInt rect) {
    // Frame pixels whose box reaches into the changed rectangle (layer rows bottom-up,
    // frame rows top-down).
    const double sx = static_cast<double>(layerWidth) / width;
    const double sy = static_cast<double>(layerHeight) / height;
    // Rounded outwards, so a frame pixel touched only in part is included. With sx 2.5, layer
    // columns 4 to 6 give x0 = 1 and x1 = 3.
    const int x0 = std::max(0, static_cast<int>(std::floor(rect.x / sx)));
    const int x1 = std::min(width, static_cast<int>(std::ceil(rect.xMax() / sx)));
    const int yTop0 = std::max(0, static_cast<int>(std::floor((layerHeight - rect.yMax()) / sy)));
    const int yTop1 = std::min(height, static_cast<int>(std::ceil((layerHeight - rect.y) / sy)));
    if (x0 >= x1 || yTop0 >= yTop1)
        return;
    // The layer pixels under those frame pixels.
    const int lx0 = static_cast<int>(x0 * sx);
    // Whole boxes are read, not just the changed part, because each average is computed afresh:
    // frame columns 1 and 2 at sx 2.5 read layer columns 2 to 7.
    const int lx1 = std::min(layerWidth, std::max(lx0 + 1, static_cast<int>(std::ceil(x1 * sx))));
    const int ly0 = std::max(0, layerHeight - static_cast<int>(std::ceil(yTop1 * sy)));
    const int ly1 = std::min(layerHeight, layerHeight - static_cast<int>(yTop0 * sy));
    const RectInt read{lx0, ly0, lx1 - lx0, ly1 - ly0};
    if (read.IsEmpty())
        return;
    const int stride = read.width * 4;
    scratch.resize(static_cast<std::size_t>(stride) * read.height);
    layer.Surface().ReadPremultiplied(read, scratch.data(), stride);

    for (int y = yTop0; y < yTop1; ++y) {
        // Layer rows of this frame row, bottom-up, within what was read.
        const int rFrom = std::max(layerHeight - rowTo[static_cast<std::size_t>(y)], ly0);
        const int rTo = std::min(layerHeight - rowFrom[static_cast<std::size_t>(y)], ly1);
        for (int x = x0; x < x1; ++x) {
            const int cFrom = std::max(columnFrom[static_cast<std::size_t>(x)], lx0);
            const int cTo = std::min(columnTo[static_cast<std::size_t>(x)], lx1);
            unsigned sum[4] = {0, 0, 0, 0};
            for (int r = rFrom; r < rTo; ++r) {
                const std::uint8_t* p =
                    scratch.data() + static_cast<std::size_t>(r - ly0) * stride + (cFrom - lx0) * 4;
                for (int c = cFrom; c < cTo; ++c, p += 4) {
                    sum[0] += p[0];
                    sum[1] += p[1];
                    sum[2] += p[2];
                    sum[3] += p[3];
                }
            }
            const unsigned n = static_cast<unsigned>(std::max(0, rTo - rFrom) * std::max(0, cTo - cFrom));
            if (!n)
                continue;
            // Premultiplied paint over white paper, then the lines over it.
            const unsigned a = sum[3] / n;
            const unsigned ink = 255u - lines[static_cast<std::size_t>(y) * width + x];
            std::uint8_t* out = frame.data() + (static_cast<std::size_t>(y) * width + x) * 4;
            for (int k = 0; k < 3; ++k) {
                // White shows through by 255 - a: colour 100 with alpha 128 gives 100 + 127 = 227.
                // Line coverage 55 leaves ink 200, and (227 * 200 + 127) / 255 gives 178. The cap
                // matters if a colour exceeds its alpha.
                const unsigned paper = std::min(255u, sum[k] / n + (255u - a));
                out[k] = static_cast<std::uint8_t>((paper * ink + 127) / 255);
            }
            out[3] = 255;
        }
    }
}

void TimelapseCanvas::HoldFrame() {
    held = frame;
}

const std::vector<std::uint8_t>& TimelapseCanvas::Wipe(double progress, double layerX, double layerY) {
    // Without a held frame of the same size there is nothing to wipe from, so the current frame is
    // returned.
    if (held.size() != frame.size() || progress >= 1.0)
        return frame;
    const double cx = layerX * width / layerWidth;
    const double cy = (layerHeight - layerY) * height / layerHeight;
    // Distance to the farthest corner, so the disc covers the whole frame at progress 1. In a 1080
    // x 608 frame with the centre at (270, 304) it is about 865.
    const double far =
        std::sqrt(std::pow(std::max(cx, width - cx), 2) + std::pow(std::max(cy, height - cy), 2));
    const double radius = std::max(0.0, progress) * far;
    const double r2 = radius * radius;
    wiped = held;
    for (int y = 0; y < height; ++y) {
        const double dy = y + 0.5 - cy;
        if (dy * dy > r2)
            continue;
        const double half = std::sqrt(r2 - dy * dy);
        // Takes the pixels whose centres lie within the disc: cx = 10 and half = 3 give from = 7
        // and to = 13, centres 7.5 to 12.5.
        const int from = std::max(0, static_cast<int>(std::ceil(cx - half - 0.5)));
        const int to = std::min(width, static_cast<int>(std::floor(cx + half - 0.5)) + 1);
        if (from < to) {
            const std::size_t at = (static_cast<std::size_t>(y) * width + from) * 4;
            std::copy(frame.begin() + static_cast<std::ptrdiff_t>(at),
                      frame.begin() +
                          static_cast<std::ptrdiff_t>(at + static_cast<std::size_t>(to - from) * 4),
                      wiped.begin() + static_cast<std::ptrdiff_t>(at));
        }
    }
    return wiped;
}

} // namespace tintora
