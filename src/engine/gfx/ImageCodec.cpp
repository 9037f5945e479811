#include "engine/gfx/ImageCodec.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <cstring>
#include <libdeflate.h>

namespace tintora {

namespace {
constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

bool IsPng(const QByteArray& b) {
    return b.size() >= 8 && std::memcmp(b.constData(), kPngSignature, 8) == 0;
}
bool IsJpeg(const QByteArray& b) {
    return b.size() >= 3 && static_cast<unsigned char>(b[0]) == 0xFF && static_cast<unsigned char>(b[1]) == 0xD8 &&
           static_cast<unsigned char>(b[2]) == 0xFF;
}

// A PNG is complete when its chunk chain reaches IEND inside the buffer.
bool PngComplete(const QByteArray& b) {
    qsizetype pos = 8;
    while (pos + 12 <= b.size()) {
        const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + pos);
        const quint32 len = (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
        if (std::memcmp(p + 4, "IEND", 4) == 0)
            return true;
        if (len > static_cast<quint32>(b.size()))
            return false;
        pos += 12 + static_cast<qsizetype>(len);
    }
    return false;
}

// A JPEG is complete when it ends with the end-of-image marker (trailing padding allowed).
bool JpegComplete(const QByteArray& b) {
    qsizetype end = b.size();
    while (end > 2 && (b[end - 1] == '\0' || b[end - 1] == '\n' || b[end - 1] == '\r'))
        --end;
    return end >= 4 && static_cast<unsigned char>(b[end - 2]) == 0xFF && static_cast<unsigned char>(b[end - 1]) == 0xD9;
}

void PutU32(QByteArray& out, quint32 v) {
    const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    out.append(bytes, 4);
}

void PutChunk(QByteArray& out, const char* type, const unsigned char* data, size_t len) {
    PutU32(out, static_cast<quint32>(len));
    const qsizetype start = out.size();
    out.append(type, 4);
    if (len)
        out.append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(len));
    const quint32 crc = libdeflate_crc32(0, out.constData() + start, static_cast<size_t>(out.size() - start));
    PutU32(out, crc);
}
} // namespace

bool ImageCodec::Decode(const QByteArray& bytes, DecodedImage& out, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error)
            *error = why;
        return false;
    };
    if (bytes.isEmpty())
        return fail("empty image data");
    const bool png = IsPng(bytes);
    const bool jpeg = !png && IsJpeg(bytes);
    if (!png && !jpeg)
        return fail("not a PNG or JPEG image");
    if (png && !PngComplete(bytes))
        return fail("truncated PNG image");
    if (jpeg && !JpegComplete(bytes))
        return fail("truncated JPEG image");

    // The PNG size comes straight from IHDR, before any decoder sees the data, so a huge
    // claimed size is refused whatever else is wrong with the file.
    if (png && bytes.size() >= 24 && std::memcmp(bytes.constData() + 12, "IHDR", 4) == 0) {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
        const quint32 w = (quint32(p[16]) << 24) | (quint32(p[17]) << 16) | (quint32(p[18]) << 8) | quint32(p[19]);
        const quint32 h = (quint32(p[20]) << 24) | (quint32(p[21]) << 16) | (quint32(p[22]) << 8) | quint32(p[23]);
        if (w > static_cast<quint32>(MaxDimension) || h > static_cast<quint32>(MaxDimension))
            return fail("image too large: " + std::to_string(w) + " x " + std::to_string(h) + " (at most " +
                        std::to_string(MaxDimension) + " a side)");
    }
    QByteArray copy = bytes; // QBuffer needs a non-const array
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, png ? "png" : "jpeg");
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return fail("unreadable image header");
    if (size.width() > MaxDimension || size.height() > MaxDimension)
        return fail("image too large: " + std::to_string(size.width()) + " x " + std::to_string(size.height()) +
                    " (at most " + std::to_string(MaxDimension) + " a side)");
    QImage img;
    if (!reader.read(&img) || img.isNull())
        return fail("cannot decode image: " + reader.errorString().toStdString());
    img = img.convertToFormat(QImage::Format_RGBA8888);
    out.width = img.width();
    out.height = img.height();
    out.rgba.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
    const size_t rowBytes = static_cast<size_t>(out.width) * 4;
    for (int y = 0; y < out.height; ++y)
        std::memcpy(out.rgba.data() + rowBytes * static_cast<size_t>(y), img.constScanLine(y), rowBytes);
    return true;
}

QByteArray ImageCodec::EncodePng(const std::uint8_t* pixels, int width, int height, int stride, int channels,
                                 bool bottomUp, int compressionLevel) {
    static const unsigned char colourTypes[5] = {0, 0, 4, 2, 6};
    const size_t rowBytes = static_cast<size_t>(width) * static_cast<size_t>(channels);
    // Filter every row with "Sub": cheap, and close to adaptive filtering on flat paint.
    std::vector<unsigned char> raw((rowBytes + 1) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        const int srcRow = bottomUp ? height - 1 - y : y;
        const std::uint8_t* src = pixels + static_cast<ptrdiff_t>(srcRow) * stride;
        unsigned char* dst = raw.data() + (rowBytes + 1) * static_cast<size_t>(y);
        dst[0] = 1;
        for (int i = 0; i < channels && static_cast<size_t>(i) < rowBytes; ++i)
            dst[1 + i] = src[i];
        for (size_t i = static_cast<size_t>(channels); i < rowBytes; ++i)
            dst[1 + i] = static_cast<unsigned char>(src[i] - src[i - static_cast<size_t>(channels)]);
    }
    libdeflate_compressor* comp = libdeflate_alloc_compressor(compressionLevel);
    std::vector<unsigned char> zdata(libdeflate_zlib_compress_bound(comp, raw.size()));
    const size_t zsize = libdeflate_zlib_compress(comp, raw.data(), raw.size(), zdata.data(), zdata.size());
    libdeflate_free_compressor(comp);

    QByteArray out;
    out.reserve(static_cast<qsizetype>(zsize + 64));
    out.append(reinterpret_cast<const char*>(kPngSignature), 8);
    unsigned char ihdr[13];
    const quint32 w = static_cast<quint32>(width), h = static_cast<quint32>(height);
    const unsigned char dims[8] = {static_cast<unsigned char>(w >> 24), static_cast<unsigned char>(w >> 16),
                                   static_cast<unsigned char>(w >> 8),  static_cast<unsigned char>(w),
                                   static_cast<unsigned char>(h >> 24), static_cast<unsigned char>(h >> 16),
                                   static_cast<unsigned char>(h >> 8),  static_cast<unsigned char>(h)};
    std::memcpy(ihdr, dims, 8);
    ihdr[8] = 8;
    ihdr[9] = colourTypes[channels];
    ihdr[10] = ihdr[11] = ihdr[12] = 0;
    PutChunk(out, "IHDR", ihdr, sizeof ihdr);
    PutChunk(out, "IDAT", zdata.data(), zsize);
    PutChunk(out, "IEND", nullptr, 0);
    return out;
}

QByteArray ImageCodec::EncodeJpeg(const std::uint8_t* pixels, int width, int height, int stride, int channels,
                                  bool bottomUp, int quality) {
    QImage img(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        const int srcRow = bottomUp ? height - 1 - y : y;
        const std::uint8_t* src = pixels + static_cast<ptrdiff_t>(srcRow) * stride;
        unsigned char* dst = img.scanLine(y);
        for (int x = 0; x < width; ++x) {
            if (channels >= 3) {
                dst[3 * x] = src[channels * x];
                dst[3 * x + 1] = src[channels * x + 1];
                dst[3 * x + 2] = src[channels * x + 2];
            } else {
                dst[3 * x] = dst[3 * x + 1] = dst[3 * x + 2] = src[channels * x];
            }
        }
    }
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPEG", quality);
    return out;
}

} // namespace tintora
