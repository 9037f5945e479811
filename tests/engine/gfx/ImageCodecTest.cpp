/*
 * Broken, truncated and oversized inputs go through both the decoder and texture loading, which
 * must refuse them with a fitting reason and leave the texture as it was. A second test sends a
 * small texture through PNG and back, then looks at the raw decoded rows to settle which way up
 * they are. Inputs are made in memory with Qt or by altering the header of a valid PNG.
 */
#include "engine/gfx/ImageCodec.h"
#include "engine/gfx/Texture2D.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

using namespace tintora;

namespace {
QByteArray Encode(const QImage& img, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, format);
    return bytes;
}

// A PNG whose header claims a size without the pixels to match.
QByteArray PngClaiming(int w, int h) {
    auto t = Texture2D::Create(1, 1);
    // The width sits at offset 16 and the height at 20, after the 8-byte signature and the IHDR
    // length and type. Only these are overwritten, so the header checksum and the single pixel of
    // data stay as they were, yet the size is the reason expected.
    QByteArray png = t->EncodeToPNG();
    auto put = [&](int at, quint32 v) {
        png[at] = char(v >> 24), png[at + 1] = char(v >> 16), png[at + 2] = char(v >> 8),
        png[at + 3] = char(v);
    };
    put(16, static_cast<quint32>(w));
    put(20, static_cast<quint32>(h));
    return png;
}
} // namespace

TEST(ImageCodec, BadInputIsRefusedWithAReason) {
    QImage img(16, 16, QImage::Format_RGBA8888);
    img.fill(Qt::red);
    const QByteArray png = Encode(img, "PNG");
    const QByteArray jpeg = Encode(img, "JPEG");
    // The 8193 by 1 image has few pixels, so refusing it needs a limit on the side length and not
    // just on the area.
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"empty", QByteArray(), "empty"},
        {"text", QByteArray("hello, not an image"), "not a PNG or JPEG"},
        {"truncated png", png.left(png.size() / 2), "truncated PNG"},
        {"truncated jpeg", jpeg.left(jpeg.size() / 2), "truncated JPEG"},
        {"huge png", PngClaiming(9000, 9000), "too large"},
        {"wide png", PngClaiming(8193, 1), "too large"},
    };
    for (const auto& c : cases) {
        DecodedImage out;
        std::string error;
        EXPECT_FALSE(ImageCodec::Decode(c.bytes, out, &error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
        // No input has these dimensions, so a size taken over from a refused file would show.
        auto t = Texture2D::Create(3, 5);
        EXPECT_FALSE(t->LoadImage(c.bytes, &error)) << c.name;
        EXPECT_EQ(t->Width(), 3) << c.name; // unchanged on failure
        EXPECT_EQ(t->Height(), 5) << c.name;
    }
}

TEST(ImageCodec, PngRoundTripIsExactAndKeepsOrientation) {
    auto t = Texture2D::Create(5, 3);
    // The largest values are 200, 200 and 6, and alpha runs from 255 down to 95, so nothing
    // overflows a byte. Green depends on y alone, which makes a flipped image visible.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            t->SetPixel32(x, y,
                          Color32(uint8_t(x * 50), uint8_t(y * 100), uint8_t(x + y), uint8_t(255 - x * 40)));
    auto back = Texture2D::Create(1, 1);
    std::string error;
    ASSERT_TRUE(back->LoadImage(t->EncodeToPNG(), &error)) << error;
    ASSERT_EQ(back->Width(), 5);
    ASSERT_EQ(back->Height(), 3);
    EXPECT_EQ(back->GetPixels32(), t->GetPixels32());
    // Row 0 of a texture is the bottom: the PNG's first (top) row is texture row 2.
    DecodedImage raw;
    ASSERT_TRUE(ImageCodec::Decode(t->EncodeToPNG(), raw, &error));
    // Index 1 is the green byte of the first pixel; a file written the other way up would give 0
    // here.
    EXPECT_EQ(raw.rgba[1], 200); // top-left green = y 2 * 100
}
