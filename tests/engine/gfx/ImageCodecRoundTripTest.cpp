// Every PNG we write decodes back to exactly the pixels written, through our decoder and
// through Qt's (an independent reader), and our decoder reads other encoders' PNGs as they do.

#include "engine/core/FileUtil.h"
#include "engine/gfx/ImageCodec.h"
#include "engine/gfx/Texture2D.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <cstdlib>
#include <gtest/gtest.h>
#include <libdeflate.h>
#include <random>

using namespace tintora;

namespace {
// Pixels that exercise every filter path: noise, flat runs, gradients and clear areas.
std::vector<std::uint8_t> Pattern(int w, int h, int channels, unsigned seed) {
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 rng(seed);
    std::vector<std::uint8_t> px(static_cast<size_t>(w) * h * channels);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            for (int c = 0; c < channels; ++c) {
                std::uint8_t v;
                // Blocks 3 pixels wide and 2 high take one of four kinds, shifting from block to
                // block. For example x = 7, y = 2 gives (2 + 1) % 4 = 3, a block of 255. Small
                // blocks put changes of kind both inside rows and between them.
                switch ((x / 3 + y / 2) % 4) {
                case 0:
                    v = static_cast<std::uint8_t>(rng());
                    break;
                case 1:
                    v = static_cast<std::uint8_t>(x * 7 + y * 3 + c * 50);
                    break;
                case 2:
                    // Zero in every channel also makes alpha zero where there is one, which gives
                    // the clear areas.
                    v = 0;
                    break;
                default:
                    v = 255;
                    break;
                }
                px[(static_cast<size_t>(y) * w + x) * channels + c] = v;
            }
        }
    }
    return px;
}

// The expected RGBA of a source pixel, as decoders widen grey and opaque images.
std::vector<std::uint8_t> ToRgbaTopDown(const std::vector<std::uint8_t>& px, int w, int h, int channels,
                                        bool bottomUp) {
    std::vector<std::uint8_t> out(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        // The output is top-down, so with bottom-up input of 5 rows, output row 0 is read from
        // source row 4.
        const int src = bottomUp ? h - 1 - y : y;
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* s = &px[(static_cast<size_t>(src) * w + x) * channels];
            std::uint8_t* d = &out[(static_cast<size_t>(y) * w + x) * 4];
            switch (channels) {
            case 1:
                // Grey goes into all three colour channels, and a source without alpha becomes
                // opaque.
                d[0] = d[1] = d[2] = s[0], d[3] = 255;
                break;
            case 2:
                d[0] = d[1] = d[2] = s[0], d[3] = s[1];
                break;
            case 3:
                d[0] = s[0], d[1] = s[1], d[2] = s[2], d[3] = 255;
                break;
            default:
                d[0] = s[0], d[1] = s[1], d[2] = s[2], d[3] = s[3];
            }
        }
    }
    return out;
}

std::vector<std::uint8_t> DecodeWithQt(const QByteArray& png) {
    // Whatever format Qt picks for the file, the conversion gives R, G, B, A bytes in that order.
    // Data Qt cannot read gives a null image and so an empty vector, which fails the comparison
    // with real pixels.
    QImage img = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGBA8888);
    std::vector<std::uint8_t> out(static_cast<size_t>(img.width()) * img.height() * 4);
    // Rows are fetched through Qt's own row address and packed without gaps, the layout our
    // decoder's output is compared in.
    for (int y = 0; y < img.height(); ++y)
        std::memcpy(out.data() + static_cast<size_t>(y) * img.width() * 4, img.constScanLine(y),
                    static_cast<size_t>(img.width()) * 4);
    return out;
}

QByteArray SaveWithQt(const QImage& img) {
    QByteArray bytes;
    // The buffer writes into the array through this pointer, so the array is declared first and
    // outlives it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return bytes;
}

QImage QtImage(const std::vector<std::uint8_t>& rgba, int w, int h, QImage::Format format) {
    // This image wraps the vector's memory without copying it. When the requested format is also
    // RGBA8888 the conversion returns an image that still shares that memory, so the vector must
    // outlive the result.
    QImage img(rgba.data(), w, h, w * 4, QImage::Format_RGBA8888);
    return img.convertToFormat(format);
}

void SetU32(QByteArray& b, qsizetype at, quint32 v) {
    // PNG stores its integers with the high byte first: 13 becomes 0, 0, 0, 13.
    b[at] = char(v >> 24), b[at + 1] = char(v >> 16), b[at + 2] = char(v >> 8), b[at + 3] = char(v);
}
} // namespace

TEST(ImageCodecRoundTrip, EveryWrittenPngDecodesToExactlyThePixelsWritten) {
    // The sizes include a single pixel, odd widths, and very wide and very tall images, and all
    // four channel counts occur.
    struct Case {
        int w, h, channels;
    } cases[] = {{1, 1, 4},  {7, 5, 4}, {64, 33, 4}, {5, 9, 3},
                 {13, 4, 2}, {9, 9, 1}, {300, 2, 4}, {2, 300, 3}};
    for (const auto& c : cases) {
        for (bool bottomUp : {false, true}) {
            const auto px = Pattern(c.w, c.h, c.channels, static_cast<unsigned>(c.w * 31 + c.h));
            // A stride wider than the row, as in a sub-image.
            const int stride = c.w * c.channels + 3;
            // The three spare bytes at the end of each row hold 0xAB, so an encoder that ignored
            // the stride would shift them into the picture and fail the comparison.
            std::vector<std::uint8_t> strided(static_cast<size_t>(stride) * c.h, 0xAB);
            for (int y = 0; y < c.h; ++y)
                std::memcpy(&strided[static_cast<size_t>(y) * stride],
                            &px[static_cast<size_t>(y) * c.w * c.channels],
                            static_cast<size_t>(c.w) * c.channels);
            // The level may change the file's size but not its pixels, so each one is held to the
            // same expectation.
            for (int level : {1, 6, 12}) {
                const QByteArray png =
                    ImageCodec::EncodePng(strided.data(), c.w, c.h, stride, c.channels, bottomUp, level);
                const auto expected = ToRgbaTopDown(px, c.w, c.h, c.channels, bottomUp);
                DecodedImage ours;
                std::string error;
                // Stopping here keeps a failed decode from being reported again as wrong sizes and
                // pixels.
                ASSERT_TRUE(ImageCodec::Decode(png, ours, &error)) << error;
                const std::string what = std::to_string(c.w) + "x" + std::to_string(c.h) + "x" +
                                         std::to_string(c.channels) + (bottomUp ? " bottom-up" : "") +
                                         " level " + std::to_string(level);
                EXPECT_EQ(ours.width, c.w) << what;
                EXPECT_EQ(ours.height, c.h) << what;
                EXPECT_EQ(ours.rgba, expected) << what;
                EXPECT_EQ(DecodeWithQt(png), expected) << what;
            }
        }
    }
}

TEST(ImageCodecRoundTrip, TexturesSurviveSaveAndLoadUnchanged) {
    auto t = Texture2D::Create(37, 23);
    const auto px = Pattern(37, 23, 4, 5);
    // The texture is filled with raw bytes, 37 * 23 * 4 = 3404 of them, without going through a
    // pixel setter.
    std::memcpy(t->Data(), px.data(), px.size());
    // The size differs from the saved image on purpose: loading has to replace both the dimensions
    // and the pixels.
    auto back = Texture2D::Create(2, 2);
    std::string error;
    ASSERT_TRUE(back->LoadImage(t->EncodeToPNG(), &error)) << error;
    EXPECT_EQ(back->GetPixels32(), t->GetPixels32());
}

TEST(ImageCodecRoundTrip, ReadsOtherEncodersPngsLikeQtDoes) {
    // An odd width matters for the 1-bit format, where 19 pixels take 3 bytes and leave 5 bits of
    // the last one unused.
    const int w = 19, h = 11;
    const auto rgba = Pattern(w, h, 4, 9);
    // Qt writes these with libpng's adaptive filters (all five filter types occur) and, for the
    // indexed and 16-bit images, through the general reader.
    const QImage::Format formats[] = {QImage::Format_RGBA8888,   QImage::Format_RGB888,
                                      QImage::Format_Grayscale8, QImage::Format_Grayscale16,
                                      QImage::Format_RGBA64,     QImage::Format_Mono};
    for (QImage::Format f : formats) {
        // Conversion to grey, 1-bit or opaque formats loses information, so the reference is Qt's
        // reading of the same file and not the pattern itself.
        const QByteArray png = SaveWithQt(QtImage(rgba, w, h, f));
        DecodedImage ours;
        std::string error;
        ASSERT_TRUE(ImageCodec::Decode(png, ours, &error)) << f << ": " << error;
        EXPECT_EQ(ours.rgba, DecodeWithQt(png)) << "format " << f;
    }
    // Indexed8 reduces the picture to a palette of at most 256 colours, so the decoder must look
    // its pixels up instead of copying them.
    QImage indexed = QtImage(rgba, w, h, QImage::Format_ARGB32).convertToFormat(QImage::Format_Indexed8);
    const QByteArray png = SaveWithQt(indexed);
    DecodedImage ours;
    ASSERT_TRUE(ImageCodec::Decode(png, ours, nullptr));
    EXPECT_EQ(ours.rgba, DecodeWithQt(png));
    // Large files written by libpng: a painted layer (RGBA) and an outline (grey + alpha).
    // The benchmark inputs.
    const std::string benchData = std::string(TINTORA_SOURCE_DIR) + "/bench/data/";
    // The same result object serves for both files, so decoding must replace what the previous
    // image left in it.
    for (const char* name : {"paint_2048.png", "line_1024x768.png"}) {
        QByteArray file;
        ASSERT_TRUE(FileUtil::ReadFile(benchData + name, file)) << benchData << name;
        ASSERT_TRUE(ImageCodec::Decode(file, ours, nullptr)) << name;
        EXPECT_EQ(ours.rgba, DecodeWithQt(file)) << name;
    }
}

// The filtered rows are made by hand, so each of PNG's five filters covers a whole image for one
// to four bytes per pixel. Both decoders must then recover the source pixels.
TEST(ImageCodecRoundTrip, EveryRowFilterIsUndoneForEveryPixelSize) {
    // Picks whichever of left, above and upper-left is nearest to a + b - c, and ties go to a,
    // then b. With a = 10, b = 20, c = 15 the estimate is 15, so c wins with distance 0. The order
    // of the ties is part of the format: encoder and decoder must agree on it.
    auto paeth = [](int a, int b, int c) {
        const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
        return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
    };
    const int w = 23, h = 9;
    for (int channels = 1; channels <= 4; ++channels) {
        const auto px = Pattern(w, h, channels, static_cast<unsigned>(channels));
        const size_t row = static_cast<size_t>(w) * channels;
        for (int filter = 0; filter <= 4; ++filter) {
            std::vector<unsigned char> raw;
            for (int y = 0; y < h; ++y) {
                // Each row is preceded by its filter number, so the stream holds h * (row + 1)
                // bytes, 9 * 93 = 837 for four channels.
                raw.push_back(static_cast<unsigned char>(filter));
                for (size_t i = 0; i < row; ++i) {
                    const int x = px[y * row + i];
                    // The left neighbour is the same channel one pixel back, hence a step of
                    // channels bytes and not of one. Neighbours outside the image count as 0.
                    const int a = i >= static_cast<size_t>(channels) ? px[y * row + i - channels] : 0;
                    const int b = y > 0 ? px[(y - 1) * row + i] : 0;
                    const int c =
                        y > 0 && i >= static_cast<size_t>(channels) ? px[(y - 1) * row + i - channels] : 0;
                    // The position in this array is the filter number: none, left, above, average,
                    // Paeth. The difference below is kept modulo 256: 5 - 250 is stored as 11, and
                    // adding 250 back gives 261, which is 5 again.
                    const int predicted[] = {0, a, b, (a + b) / 2, paeth(a, b, c)};
                    raw.push_back(static_cast<unsigned char>(x - predicted[filter]));
                }
            }
            auto* comp = libdeflate_alloc_compressor(6);
            // The bound is large enough for the worst case, so compression cannot run out of room;
            // the resize then trims the buffer to the bytes used.
            std::vector<unsigned char> z(libdeflate_zlib_compress_bound(comp, raw.size()));
            z.resize(libdeflate_zlib_compress(comp, raw.data(), raw.size(), z.data(), z.size()));
            libdeflate_free_compressor(comp);
            // Header and trailer from our encoder; the image data split over two IDAT chunks.
            const QByteArray frame =
                ImageCodec::EncodePng(px.data(), w, h, static_cast<int>(row), channels, false);
            // The first 33 bytes are the 8-byte signature and the 25-byte IHDR chunk: length 4,
            // type 4, data 13, checksum 4.
            QByteArray png = frame.left(33);
            const size_t half = z.size() / 2;
            // The second piece takes the remainder, so an odd size loses nothing: 101 bytes split
            // into 50 and 51. The cut falls inside the compressed stream, so a decoder must join
            // the pieces before or while inflating.
            for (auto [from, len] : {std::pair{size_t(0), half}, std::pair{half, z.size() - half}}) {
                // Type and data are kept together because the checksum covers both, while the
                // length field counts the data alone.
                QByteArray chunk("IDAT");
                chunk.append(reinterpret_cast<const char*>(z.data() + from), static_cast<qsizetype>(len));
                QByteArray head(4, 0), crc(4, 0);
                SetU32(head, 0, static_cast<quint32>(len));
                SetU32(crc, 0, libdeflate_crc32(0, chunk.constData(), static_cast<size_t>(chunk.size())));
                png.append(head).append(chunk).append(crc);
            }
            // The last 12 bytes are the IEND chunk, which has no data: length, type and checksum.
            png.append(frame.right(12));
            DecodedImage ours;
            std::string error;
            ASSERT_TRUE(ImageCodec::Decode(png, ours, &error)) << error;
            EXPECT_EQ(ours.rgba, ToRgbaTopDown(px, w, h, channels, false))
                << channels << " channels, filter " << filter;
            // Qt reading the same bytes confirms that the handmade file is itself a valid PNG.
            EXPECT_EQ(DecodeWithQt(png), ours.rgba) << channels << " channels, filter " << filter;
        }
    }
}

TEST(ImageCodecRoundTrip, DamagedImageDataIsRefusedNotMisread) {
    const auto px = Pattern(16, 16, 4, 3);
    const QByteArray good = ImageCodec::EncodePng(px.data(), 16, 16, 64, 4, false);
    const qsizetype idatData = 8 + 25 + 8; // signature, IHDR chunk, IDAT length and type
    // The length field follows the 33 bytes before it, high byte first. The casts matter where
    // char is signed: a byte of 0x80 or more would otherwise be negative and spoil the sum.
    const qsizetype idatLen =
        (static_cast<unsigned char>(good[33]) << 24) | (static_cast<unsigned char>(good[34]) << 16) |
        (static_cast<unsigned char>(good[35]) << 8) | static_cast<unsigned char>(good[36]);

    // The same damage with and without a matching chunk checksum: either way, refused.
    auto withCrc = [&](QByteArray b) {
        // The checksum starts at the chunk type, offset 37, and covers its 4 bytes and the data.
        // It is stored right behind the data, at 41 + idatLen. The array is taken by value, so the
        // caller's copy keeps its stale checksum.
        const quint32 crc = libdeflate_crc32(0, b.constData() + 37, static_cast<size_t>(idatLen + 4));
        SetU32(b, 41 + idatLen, crc);
        return b;
    };
    QByteArray flipped = good;
    // XOR with a nonzero value is certain to change the byte. Once the chunk checksum is redone,
    // the damage has to be noticed in the compressed data itself.
    flipped[idatData + idatLen / 2] = static_cast<char>(flipped[idatData + idatLen / 2] ^ 0x5A);
    QByteArray badFilter = good; // a deflate stream of rows whose filter byte is 9
    {
        // 16 rows of one filter byte and 64 pixel bytes make 1040 bytes. PNG defines filters 0 to
        // 4, so the 9 set in the first row is unknown, while the stream and its checksum are
        // correct. That leaves the filter check as the one to refuse it.
        std::vector<unsigned char> raw(16 * 65, 0);
        raw[0] = 9;
        auto* comp = libdeflate_alloc_compressor(6);
        std::vector<unsigned char> z(libdeflate_zlib_compress_bound(comp, raw.size()));
        z.resize(libdeflate_zlib_compress(comp, raw.data(), raw.size(), z.data(), z.size()));
        libdeflate_free_compressor(comp);
        badFilter = good.left(33);
        QByteArray chunk;
        chunk.append("IDAT").append(reinterpret_cast<const char*>(z.data()),
                                    static_cast<qsizetype>(z.size()));
        QByteArray len(4, 0), crc(4, 0);
        SetU32(len, 0, static_cast<quint32>(z.size()));
        SetU32(crc, 0, libdeflate_crc32(0, chunk.constData(), static_cast<size_t>(chunk.size())));
        badFilter.append(len).append(chunk).append(crc).append(good.right(12));
    }
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"flipped byte, stale checksum", flipped, "checksum"},
        {"flipped byte, fixed checksum", withCrc(flipped), "corrupt PNG image data"},
        {"unknown row filter", badFilter, "filter"},
    };
    for (const auto& c : cases) {
        DecodedImage out;
        std::string error;
        EXPECT_FALSE(ImageCodec::Decode(c.bytes, out, &error)) << c.name;
        // Matching a part of the message shows which check refused the data, not merely that
        // something did.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}
