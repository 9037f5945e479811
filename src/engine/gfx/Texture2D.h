#pragma once
// Texture2D: a readable, writable 8-bit pixel buffer (RGBA 32-bit, alpha 8-bit or RGB
// 24-bit). Rows are stored bottom-up: pixel (0, 0) is the bottom-left corner, as texture
// coordinates run in the painting formulas; encoding and decoding flip at the file
// boundary. Destroy() frees the pixels at once and every Ref then reads as absent.
// Main thread only (a worker may fill a texture nobody else sees yet).

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/gfx/Color.h"

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

namespace tintora {

enum class TextureFormat { RGBA32, Alpha8, RGB24 };
enum class FilterMode { Point, Bilinear, Trilinear };
enum class WrapMode { Repeat, Clamp };

class Texture2D : public Object {
public:
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);
    static Ref<Texture2D> Create(int width, int height, TextureFormat format = TextureFormat::RGBA32);
    // From a QImage (top-down rows); converted to RGBA32.
    static Ref<Texture2D> FromQImage(const QImage& image);

    int Width() const { return width; }
    int Height() const { return height; }
    TextureFormat Format() const { return format; }
    int BytesPerPixel() const;
    int Stride() const { return width * BytesPerPixel(); }
    std::uint8_t* Data() { return pixels.data(); }
    const std::uint8_t* Data() const { return pixels.data(); }
    std::size_t ByteSize() const { return pixels.size(); }
    // The memory the texture holds now: its pixels and its display copy, when one was made.
    std::size_t HeldBytes() const {
        return pixels.size() + static_cast<std::size_t>(displayCache.sizeInBytes());
    }

    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Repeat;

    Color32 GetPixel32(int x, int y) const;
    void SetPixel32(int x, int y, Color32 c);
    Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
    void SetPixel(int x, int y, const Color& c) { SetPixel32(x, y, c.ToColor32()); }
    // Bilinear sample at normalised coordinates, honouring the wrap mode.
    Color GetPixelBilinear(float u, float v) const;
    std::vector<Color32> GetPixels32() const;
    void SetPixels32(const std::vector<Color32>& colors);
    void Fill(Color32 c);

    // New size; contents are cleared to transparent black.
    void Reinitialize(int newWidth, int newHeight);
    // New size keeping the overlapping pixels (bottom-left anchored).
    void ResizeKeepingContents(int newWidth, int newHeight);

    // Decodes a PNG or JPEG and takes its size and pixels (as RGBA32). On failure the
    // texture is unchanged and *error says why.
    bool LoadImage(const QByteArray& bytes, std::string* error = nullptr);
    QByteArray EncodeToPNG() const;
    QByteArray EncodeToJPG(int quality = 90) const;

    // Marks the pixels changed; views re-upload what changed. `dirty` in pixels (empty =
    // the whole texture).
    void Apply(RectInt dirty = {});
    std::uint64_t Version() const { return version; }
    RectInt LastDirtyRect() const { return lastDirty; }

    // A QImage copy in display orientation (top-down rows), premultiplied for fast drawing.
    // Cached until the next Apply.
    const QImage& DisplayImage() const;

protected:
    void OnDestroyed() override;

private:
    int width;
    int height;
    TextureFormat format;
    std::vector<std::uint8_t> pixels;
    std::uint64_t version = 1;
    RectInt lastDirty;
    mutable QImage displayCache;
    mutable std::uint64_t displayVersion = 0;
};

} // namespace tintora
