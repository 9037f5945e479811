/*
 * Keeps a pixel buffer with its bottom row first, and converts it to and from top-down images and
 * encoded files. Single-pixel access goes through GetPixel32 and SetPixel32, which translate
 * between Color32 and the stored format; the bulk methods copy memory directly where the layouts
 * agree. SetPixel32, SetPixels32 and Fill do not call Apply, so the caller must do so after its
 * edits, or DisplayImage goes on returning its cached copy. Resizing and loading call Apply
 * themselves.
 */
#include "engine/gfx/Texture2D.h"

#include "engine/gfx/ImageCodec.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tintora {

// A negative size becomes 0. BytesPerPixel reads the format, so the format has to be set before
// the buffer is sized.
Texture2D::Texture2D(int w, int h, TextureFormat f)
    : width(std::max(w, 0)), height(std::max(h, 0)), format(f) {
    pixels.assign(
        static_cast<size_t>(width) * static_cast<size_t>(height) * static_cast<size_t>(BytesPerPixel()), 0);
}

Ref<Texture2D> Texture2D::Create(int w, int h, TextureFormat f) {
    return Ref<Texture2D>(std::make_shared<Texture2D>(w, h, f));
}

Ref<Texture2D> Texture2D::FromQImage(const QImage& image) {
    // The conversion also turns premultiplied colours, such as those of a RenderTexture, into
    // straight alpha.
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    auto t = Create(rgba.width(), rgba.height());
    const size_t row = static_cast<size_t>(rgba.width()) * 4;
    // Rows are written in reverse: of three rows, image row 0 lands in stored row 2.
    for (int y = 0; y < rgba.height(); ++y)
        std::memcpy(t->pixels.data() + row * static_cast<size_t>(rgba.height() - 1 - y),
                    rgba.constScanLine(y), row);
    return t;
}

int Texture2D::BytesPerPixel() const {
    switch (format) {
    case TextureFormat::RGBA32:
        return 4;
    case TextureFormat::Alpha8:
        return 1;
    case TextureFormat::RGB24:
        return 3;
    }
    return 4;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    // A destroyed texture keeps its width and height but has no pixels, so the size alone is not
    // enough to check.
    if (pixels.empty() || width == 0 || height == 0)
        return {0, 0, 0, 0};
    if (wrapMode == WrapMode::Clamp) {
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
    } else {
        // In C++ the remainder of a negative number is negative, so the width is added back: at
        // width 4, x = -1 gives -1, then 3.
        x = ((x % width) + width) % width;
        y = ((y % height) + height) % height;
    }
    const std::uint8_t* p = pixels.data() + (static_cast<size_t>(y) * width + x) * BytesPerPixel();
    switch (format) {
    case TextureFormat::RGBA32:
        return {p[0], p[1], p[2], p[3]};
    // Alpha8 reads as white with the stored alpha, and RGB24 below reads as opaque.
    case TextureFormat::Alpha8:
        return {255, 255, 255, p[0]};
    case TextureFormat::RGB24:
        return {p[0], p[1], p[2], 255};
    }
    return {};
}

// Unlike GetPixel32, this ignores coordinates outside the texture whatever the wrap mode. Channels
// the format does not hold are dropped.
void Texture2D::SetPixel32(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width || y >= height || pixels.empty())
        return;
    std::uint8_t* p = pixels.data() + (static_cast<size_t>(y) * width + x) * BytesPerPixel();
    switch (format) {
    case TextureFormat::RGBA32:
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        break;
    case TextureFormat::Alpha8:
        p[0] = c.a;
        break;
    case TextureFormat::RGB24:
        p[0] = c.r, p[1] = c.g, p[2] = c.b;
        break;
    }
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    if (width == 0 || height == 0)
        return Color::Clear();
    // Pixel centres lie at half coordinates, hence the 0.5: at width 4, u = 0.5 gives fx = 1.5, an
    // even mix of pixels 1 and 2.
    const float fx = u * width - 0.5f;
    const float fy = v * height - 0.5f;
    // floor rather than a plain cast, which rounds towards zero: at u = 0, fx is -0.5, so x0 must
    // be -1 and tx 0.5. GetPixel32 then resolves pixel -1 by the wrap mode.
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - x0;
    const float ty = fy - y0;
    const Color c00 = GetPixel(x0, y0), c10 = GetPixel(x0 + 1, y0);
    const Color c01 = GetPixel(x0, y0 + 1), c11 = GetPixel(x0 + 1, y0 + 1);
    return Color::Lerp(Color::Lerp(c00, c10, tx), Color::Lerp(c01, c11, tx), ty);
}

std::vector<Color32> Texture2D::GetPixels32() const {
    std::vector<Color32> out(static_cast<size_t>(width) * static_cast<size_t>(height));
    if (format == TextureFormat::RGBA32 && !pixels.empty()) {
        // Relies on Color32 being four bytes in r, g, b, a order, as the RGBA32 buffer is.
        std::memcpy(out.data(), pixels.data(), pixels.size());
        return out;
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out[static_cast<size_t>(y) * width + x] = GetPixel32(x, y);
    return out;
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    // A list of the wrong length is ignored without a report; the copy below would otherwise read
    // past its end.
    if (colors.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
        return;
    if (format == TextureFormat::RGBA32) {
        std::memcpy(pixels.data(), colors.data(), pixels.size());
        return;
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            SetPixel32(x, y, colors[static_cast<size_t>(y) * width + x]);
}

void Texture2D::Fill(Color32 c) {
    if (format == TextureFormat::Alpha8) {
        std::fill(pixels.begin(), pixels.end(), c.a);
        return;
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            SetPixel32(x, y, c);
}

void Texture2D::Reinitialize(int w, int h) {
    width = std::max(w, 0);
    height = std::max(h, 0);
    pixels.assign(
        static_cast<size_t>(width) * static_cast<size_t>(height) * static_cast<size_t>(BytesPerPixel()), 0);
    Apply();
}

void Texture2D::ResizeKeepingContents(int w, int h) {
    // The old buffer is moved aside because rows cannot stay in place when the stride changes.
    // Going from 4 x 4 to 6 x 2 copies 4 pixels of each of the bottom 2 rows and leaves columns 4
    // and 5 zero.
    std::vector<std::uint8_t> old = std::move(pixels);
    const int oldW = width, oldH = height;
    width = std::max(w, 0);
    height = std::max(h, 0);
    const size_t bpp = static_cast<size_t>(BytesPerPixel());
    pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * bpp, 0);
    const int cw = std::min(oldW, width), ch = std::min(oldH, height);
    for (int y = 0; y < ch; ++y)
        std::memcpy(pixels.data() + static_cast<size_t>(y) * width * bpp,
                    old.data() + static_cast<size_t>(y) * oldW * bpp, static_cast<size_t>(cw) * bpp);
    Apply();
}

bool Texture2D::LoadImage(const QByteArray& bytes, std::string* error) {
    // Decoding goes into a separate image, so nothing of the texture changes until it has
    // succeeded.
    DecodedImage img;
    if (!ImageCodec::Decode(bytes, img, error))
        return false;
    format = TextureFormat::RGBA32;
    width = img.width;
    height = img.height;
    pixels.resize(img.rgba.size());
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(pixels.data() + row * static_cast<size_t>(height - 1 - y),
                    img.rgba.data() + row * static_cast<size_t>(y), row);
    Apply();
    return true;
}

QByteArray Texture2D::EncodeToPNG() const {
    // Rows are handed over in stored order, without a flipped copy being made here.
    return ImageCodec::EncodePng(pixels.data(), width, height, Stride(),
                                 format == TextureFormat::Alpha8 ? 1 : BytesPerPixel(), true);
}

QByteArray Texture2D::EncodeToJPG(int quality) const {
    return ImageCodec::EncodeJpeg(pixels.data(), width, height, Stride(), BytesPerPixel(), true, quality);
}

void Texture2D::Apply(RectInt dirty) {
    ++version;
    // Holds the rectangle of the latest call only; earlier ones are not merged into it.
    lastDirty = dirty.IsEmpty() ? RectInt{0, 0, width, height} : dirty;
}

const QImage& Texture2D::DisplayImage() const {
    // version starts at 1 and displayVersion at 0, so the first call builds the image. The
    // returned reference is to the cache itself, whose content changes when a later call rebuilds
    // it.
    if (displayVersion == version && !displayCache.isNull())
        return displayCache;
    QImage img(width, height, QImage::Format_RGBA8888);
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        unsigned char* dst = img.scanLine(height - 1 - y);
        if (format == TextureFormat::RGBA32) {
            std::memcpy(dst, pixels.data() + row * static_cast<size_t>(y), row);
            continue;
        }
        for (int x = 0; x < width; ++x) {
            const Color32 c = GetPixel32(x, y);
            dst[4 * x] = c.r, dst[4 * x + 1] = c.g, dst[4 * x + 2] = c.b, dst[4 * x + 3] = c.a;
        }
    }
    displayCache = img.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    displayVersion = version;
    return displayCache;
}

void Texture2D::OnDestroyed() {
    pixels.clear();
    // clear() alone keeps the capacity; this asks for the memory to be given back.
    pixels.shrink_to_fit();
    displayCache = QImage();
}

} // namespace tintora
