/*
 * Decoding identifies the format from its leading bytes, rejects incomplete files and oversized
 * PNGs, then tries the direct PNG decoder. That decoder walks the chunks, inflates the joined
 * image data and undoes the row filters; if it meets a variant it does not cover, the same bytes
 * go to Qt, as do JPEGs. Each decoder fills a local image that is moved to the caller only on
 * success. Encoding a PNG runs the other way: filter the rows, deflate them, wrap them in chunks.
 * JPEG encoding is handed on to JpegEncoder.
 */
#include "engine/gfx/ImageCodec.h"

#include "engine/gfx/JpegEncoder.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <cstdlib>
#include <cstring>
#include <libdeflate.h>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tintora {

namespace {
constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

enum PngFilter : unsigned char {
    FilterNone = 0,
    FilterSub = 1,
    FilterUp = 2,
    FilterAverage = 3,
    FilterPaeth = 4
};

bool IsPng(const QByteArray& b) {
    return b.size() >= 8 && std::memcmp(b.constData(), kPngSignature, 8) == 0;
}
bool IsJpeg(const QByteArray& b) {
    return b.size() >= 3 && static_cast<unsigned char>(b[0]) == 0xFF &&
           static_cast<unsigned char>(b[1]) == 0xD8 && static_cast<unsigned char>(b[2]) == 0xFF;
}

quint32 GetU32(const unsigned char* p) {
    // Big-endian, as PNG stores its numbers: 00 00 08 00 reads as 2048. Each byte is widened to
    // unsigned first, since shifting a promoted int by 24 could reach the sign bit.
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
}

// A PNG is complete when its chunk chain reaches IEND inside the buffer.
bool PngComplete(const QByteArray& b) {
    // Starts behind the 8-byte signature. The 12 is what a chunk occupies besides its data:
    // length, type and checksum, 4 bytes each.
    qsizetype pos = 8;
    while (pos + 12 <= b.size()) {
        const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + pos);
        const quint32 len = GetU32(p);
        if (std::memcmp(p + 4, "IEND", 4) == 0)
            return true;
        // Rejecting a length larger than the whole buffer keeps the step below small, so a bogus
        // length cannot throw the position far off.
        if (len > static_cast<quint32>(b.size()))
            return false;
        // An IHDR with 13 data bytes moves the position from 8 to 33.
        pos += 12 + static_cast<qsizetype>(len);
    }
    return false;
}

// A JPEG is complete when it ends with the end-of-image marker (trailing padding allowed).
bool JpegComplete(const QByteArray& b) {
    qsizetype end = b.size();
    // The lower limit on `end` keeps both index expressions inside the buffer even when it holds
    // nothing but padding.
    while (end > 2 && (b[end - 1] == '\0' || b[end - 1] == '\n' || b[end - 1] == '\r'))
        --end;
    return end >= 4 && static_cast<unsigned char>(b[end - 2]) == 0xFF &&
           static_cast<unsigned char>(b[end - 1]) == 0xD9;
}

void PutU32(QByteArray& out, quint32 v) {
    const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    out.append(bytes, 4);
}

void PutChunk(QByteArray& out, const char* type, const unsigned char* data, size_t len) {
    PutU32(out, static_cast<quint32>(len));
    // The checksum covers the type and the data but not the length, so the start is noted after
    // the length is written. DecodePngDirect checks the same span.
    const qsizetype start = out.size();
    out.append(type, 4);
    if (len)
        out.append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(len));
    const quint32 crc = libdeflate_crc32(0, out.constData() + start, static_cast<size_t>(out.size() - start));
    PutU32(out, crc);
}

// Buffers that are written whole before they are read: no zero-filling of megabytes.
template <class T> std::unique_ptr<T[]> Uninitialised(size_t n) {
    // Plain new T[n] leaves bytes unset, whereas std::make_unique<T[]>(n) would zero them. Callers
    // must not read an element before writing it.
    return std::unique_ptr<T[]>(new T[n]);
}

// ---- Decoding -------------------------------------------------------------------------

struct PngHeader {
    // The member order differs from the file's, where interlace comes last; the aggregate
    // initialiser in DecodePngDirect depends on this order.
    quint32 width = 0;
    quint32 height = 0;
    int bitDepth = 0;
    int colourType = 0;
    int interlace = 0;
    int compression = 0;
    int filter = 0;
};

// Bytes a pixel for the 8-bit colour types decoded here, 0 for anything else.
int BytesPerPixel(int colourType) {
    switch (colourType) {
    case 0:
        return 1; // grey
    case 2:
        return 3; // RGB
    case 4:
        return 2; // grey + alpha
    case 6:
        return 4; // RGBA
    default:
        return 0;
    }
}

// Picks whichever of left (a), up (b) and upper left (c) is nearest to a + b - c, with ties going
// to a, then b. For a = 10, b = 20, c = 12 the distances are 8, 2 and 6, so the result is 20. The
// tie order is part of the format; changing it would corrupt decoded pixels.
int PaethPredictor(int a, int b, int c) {
    const int pa = std::abs(b - c);
    const int pb = std::abs(a - c);
    const int pc = std::abs(a + b - 2 * c);
    if (pa <= pb && pa <= pc)
        return a;
    return pb <= pc ? b : c;
}

// Undoes one row's filter from `src` into `dst`; `prev` is the previous unfiltered row, or
// null for the first. False for an unknown filter type.
bool UnfilterRowGeneric(unsigned char type, const unsigned char* src, const unsigned char* prev,
                        unsigned char* dst, size_t rowBytes, int bpp) {
    const size_t n = rowBytes, b = static_cast<size_t>(bpp);
    switch (type) {
    case FilterNone:
        std::memcpy(dst, src, n);
        return true;
    case FilterSub:
        // Reads `dst`, not `src`, on the left: the prediction uses bytes already restored, so the
        // loop must run forwards. Sums wrap at 256, so 200 + 100 stores 44. The first pixel has no
        // left neighbour and uses 0.
        for (size_t i = 0; i < n; ++i)
            dst[i] = static_cast<unsigned char>(src[i] + (i >= b ? dst[i - b] : 0));
        return true;
    case FilterUp:
        // The first row counts as having zeros above it, so its bytes are already the final
        // values.
        if (!prev) {
            std::memcpy(dst, src, n);
            return true;
        }
        for (size_t i = 0; i < n; ++i)
            dst[i] = static_cast<unsigned char>(src[i] + prev[i]);
        return true;
    case FilterAverage:
        for (size_t i = 0; i < n; ++i) {
            const int left = i >= b ? dst[i - b] : 0;
            const int up = prev ? prev[i] : 0;
            // The sum is made in int, so its ninth bit survives the halving: (255 + 255) >> 1 is
            // 255. Only the final addition wraps.
            dst[i] = static_cast<unsigned char>(src[i] + ((left + up) >> 1));
        }
        return true;
    case FilterPaeth:
        for (size_t i = 0; i < n; ++i) {
            const int left = i >= b ? dst[i - b] : 0;
            const int up = prev ? prev[i] : 0;
            // Upper left needs both a previous row and a pixel to the left; at either edge it
            // counts as 0.
            const int upLeft = prev && i >= b ? prev[i - b] : 0;
            dst[i] = static_cast<unsigned char>(src[i] + PaethPredictor(left, up, upLeft));
        }
        return true;
    default:
        return false;
    }
}

#if defined(__SSE2__)
// Four-byte pixels, one pixel a step with the four channels side by side in 16-bit lanes.
// Sub, Average and Paeth depend on the pixel to the left, so they cannot go wider.
inline __m128i Load4(const unsigned char* p) {
    int v;
    // Copying through an int allows any alignment of `p`. Interleaving with zeros then widens the
    // four bytes to 16-bit lanes.
    std::memcpy(&v, p, 4);
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(v), _mm_setzero_si128());
}
inline void Store4(unsigned char* p, __m128i v) {
    // Packing saturates instead of wrapping, so lanes must already lie in 0..255; the callers pass
    // values through Mask8 first.
    const int out = _mm_cvtsi128_si32(_mm_packus_epi16(v, v));
    std::memcpy(p, &out, 4);
}
inline __m128i Abs16(__m128i v) {
    // SSE2 has no 16-bit absolute value, so this takes the larger of v and -v. The Paeth distances
    // stay within -510..510, well inside a lane.
    return _mm_max_epi16(v, _mm_sub_epi16(_mm_setzero_si128(), v));
}
inline __m128i Mask8(__m128i v) {
    // Gives the wrap at 256 that the byte version gets from its cast: 275 becomes 19.
    return _mm_and_si128(v, _mm_set1_epi16(0xff));
}

// Must produce the same bytes as UnfilterRowGeneric with 4 bytes a pixel. `rowBytes` has to be a
// multiple of 4, because each step reads and writes a whole pixel.
bool UnfilterRow4(unsigned char type, const unsigned char* src, const unsigned char* prev, unsigned char* dst,
                  size_t rowBytes) {
    // Everything below reads `prev` or needs the left pixel, so first rows and the filters without
    // a left dependency take the generic path. That path also reports an unknown filter on a first
    // row.
    if (!prev || type == FilterNone || type == FilterUp)
        return UnfilterRowGeneric(type, src, prev, dst, rowBytes, 4);
    const __m128i zero = _mm_setzero_si128();
    // `a` holds the restored pixel to the left and `c` the one at the upper left. Both begin at
    // zero, matching the generic code's treatment of the first pixel.
    __m128i a = zero, c = zero;
    switch (type) {
    case FilterSub:
        for (size_t i = 0; i < rowBytes; i += 4) {
            a = Mask8(_mm_add_epi16(Load4(src + i), a));
            Store4(dst + i, a);
        }
        return true;
    case FilterAverage:
        for (size_t i = 0; i < rowBytes; i += 4) {
            const __m128i b = Load4(prev + i);
            // 16-bit lanes keep the carry of a + b before halving. With a = 100, b = 51 and a
            // source byte of 200, the sum is 200 + 75 = 275, stored as 19.
            a = Mask8(_mm_add_epi16(Load4(src + i), _mm_srli_epi16(_mm_add_epi16(a, b), 1)));
            Store4(dst + i, a);
        }
        return true;
    case FilterPaeth:
        for (size_t i = 0; i < rowBytes; i += 4) {
            const __m128i b = Load4(prev + i);
            const __m128i pa = Abs16(_mm_sub_epi16(b, c));
            const __m128i pb = Abs16(_mm_sub_epi16(a, c));
            const __m128i pc = Abs16(_mm_sub_epi16(_mm_add_epi16(a, b), _mm_add_epi16(c, c)));
            // a when pa <= pb and pa <= pc; else b when pb <= pc; else c.
            const __m128i notA = _mm_or_si128(_mm_cmpgt_epi16(pa, pb), _mm_cmpgt_epi16(pa, pc));
            // Comparisons give all-ones or all-zeros lanes, which then act as selectors. Each
            // channel thus chooses its own predictor without branching.
            const __m128i takeC = _mm_cmpgt_epi16(pb, pc);
            const __m128i bOrC = _mm_or_si128(_mm_and_si128(takeC, c), _mm_andnot_si128(takeC, b));
            const __m128i pred = _mm_or_si128(_mm_and_si128(notA, bOrC), _mm_andnot_si128(notA, a));
            // The pixel above becomes the upper left of the next step. This must follow the
            // prediction, which still needs the old `c`.
            c = b;
            a = Mask8(_mm_add_epi16(Load4(src + i), pred));
            Store4(dst + i, a);
        }
        return true;
    default:
        return false;
    }
}
#else
bool UnfilterRow4(unsigned char type, const unsigned char* src, const unsigned char* prev, unsigned char* dst,
                  size_t rowBytes) {
    return UnfilterRowGeneric(type, src, prev, dst, rowBytes, 4);
}
#endif

// Widens one unfiltered row; the results must not serve as `prev` for the next row, as filters
// work on the narrower source pixels. RGBA has no case because DecodePngDirect unfilters it
// straight into the output.
void ExpandToRgba(const unsigned char* src, unsigned char* dst, quint32 width, int colourType) {
    for (quint32 x = 0; x < width; ++x, dst += 4) {
        switch (colourType) {
        case 0:
            dst[0] = dst[1] = dst[2] = src[x], dst[3] = 255;
            break;
        case 2:
            dst[0] = src[3 * x], dst[1] = src[3 * x + 1], dst[2] = src[3 * x + 2], dst[3] = 255;
            break;
        case 4:
            dst[0] = dst[1] = dst[2] = src[2 * x], dst[3] = src[2 * x + 1];
            break;
        default:
            break;
        }
    }
}

// NotHandled sends Decode on to Qt, while Failed ends decoding with an error and no second
// attempt.
enum class PngResult { Decoded, NotHandled, Failed };

// The direct decoder for the PNGs this app writes and ships: 8-bit grey, grey + alpha, RGB
// or RGBA, not interlaced, without a transparency chunk. The image data is inflated in one
// call (libdeflate, about twice as fast as zlib) and unfiltered straight into the output.
// Chunk CRCs and the zlib checksum are verified. Anything else is left to the general reader.
PngResult DecodePngDirect(const QByteArray& bytes, DecodedImage& out, std::string& why) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const size_t size = static_cast<size_t>(bytes.size());
    PngHeader header;
    bool haveHeader = false;
    const unsigned char* idat = nullptr;
    size_t idatSize = 0;
    std::unique_ptr<unsigned char[]> joined; // several IDAT chunks, concatenated
    size_t joinedCapacity = 0;
    size_t pos = 8;
    while (true) {
        // This test comes first so that the subtraction in the length check below cannot wrap
        // around.
        if (pos + 12 > size) {
            why = "truncated PNG image";
            return PngResult::Failed;
        }
        const quint32 len = GetU32(data + pos);
        const unsigned char* type = data + pos + 4;
        if (len > size - pos - 12) {
            why = "truncated PNG image";
            return PngResult::Failed;
        }
        const unsigned char* body = data + pos + 8;
        // The span is the 4 type bytes plus the data. It is read only after the length is known to
        // fit in the buffer.
        if (libdeflate_crc32(0, type, len + 4) != GetU32(body + len)) {
            why = "corrupt PNG image: chunk checksum mismatch";
            return PngResult::Failed;
        }
        if (!haveHeader) {
            if (std::memcmp(type, "IHDR", 4) != 0 || len != 13) {
                why = "unreadable image header";
                return PngResult::Failed;
            }
            // Body bytes 10, 11 and 12 are compression, filter and interlace; they are reordered
            // here to fit PngHeader.
            header = {GetU32(body), GetU32(body + 4), body[8], body[9], body[12], body[10], body[11]};
            haveHeader = true;
            if (header.bitDepth != 8 || BytesPerPixel(header.colourType) == 0 || header.interlace != 0 ||
                header.compression != 0 || header.filter != 0)
                return PngResult::NotHandled;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            // A single IDAT chunk is used in place, without a copy. Only a second one causes the
            // joining below.
            if (!idat && !joined) {
                idat = body;
                idatSize = len;
            } else {
                if (!joined) {
                    // The file size is a sufficient capacity, since all IDAT bodies together are
                    // smaller than the file. No later append has to grow the buffer.
                    joinedCapacity = size;
                    joined = Uninitialised<unsigned char>(joinedCapacity);
                    std::memcpy(joined.get(), idat, idatSize);
                }
                std::memcpy(joined.get() + idatSize, body, len);
                idatSize += len;
                idat = joined.get();
            }
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        } else if (std::memcmp(type, "tRNS", 4) == 0 || !(type[0] & 0x20)) {
            // A transparent colour key, or a critical chunk this reader does not know.
            return PngResult::NotHandled;
        }
        // Chunks that were neither used nor refused are skipped here. The case of a type's first
        // letter tells them apart: bit 0x20 is set in "tEXt", which may be ignored, and clear in
        // "PLTE", which goes to the general reader.
        pos += 12 + len;
    }
    if (header.width == 0 || header.height == 0) {
        why = "unreadable image header";
        return PngResult::Failed;
    }
    if (!idat) {
        why = "corrupt PNG image: no image data";
        return PngResult::Failed;
    }

    const int bpp = BytesPerPixel(header.colourType);
    const size_t rowBytes = static_cast<size_t>(header.width) * static_cast<size_t>(bpp);
    // Each row carries one leading filter byte. An RGB image of 3 x 2 pixels therefore inflates to
    // (9 + 1) * 2 = 20 bytes.
    const size_t rawSize = (rowBytes + 1) * header.height;
    auto raw = Uninitialised<unsigned char>(rawSize);
    libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
    if (!inflater) {
        why = "out of memory";
        return PngResult::Failed;
    }
    size_t produced = 0;
    const libdeflate_result result =
        libdeflate_zlib_decompress(inflater, idat, idatSize, raw.get(), rawSize, &produced);
    libdeflate_free_decompressor(inflater);
    // Because `produced` is passed in, libdeflate reports success even for output that is too
    // short. Comparing the size keeps the unset tail of `raw` from being read as rows.
    if (result != LIBDEFLATE_SUCCESS || produced != rawSize) {
        why = "corrupt PNG image data";
        return PngResult::Failed;
    }

    out.width = static_cast<int>(header.width);
    out.height = static_cast<int>(header.height);
    out.rgba.resize(static_cast<size_t>(header.width) * header.height * 4);
    const size_t outRow = static_cast<size_t>(header.width) * 4;
    // Non-RGBA rows are unfiltered into two alternating scratch rows, then widened.
    std::unique_ptr<unsigned char[]> scratch;
    if (bpp != 4)
        scratch = Uninitialised<unsigned char>(rowBytes * 2);
    const unsigned char* prev = nullptr;
    for (quint32 y = 0; y < header.height; ++y) {
        // Points at the filter byte; the row's pixel data begins one byte later.
        const unsigned char* line = raw.get() + (rowBytes + 1) * y;
        bool ok;
        if (bpp == 4) {
            unsigned char* dst = out.rgba.data() + outRow * y;
            ok = UnfilterRow4(line[0], line + 1, prev, dst, rowBytes);
            // The finished output row doubles as the next row's reference, so RGBA needs no
            // scratch memory.
            prev = dst;
        } else {
            // Even rows use the first half and odd rows the second, so the row that `prev` points
            // to is still intact while this one is written.
            unsigned char* dst = scratch.get() + rowBytes * (y & 1);
            ok = UnfilterRowGeneric(line[0], line + 1, prev, dst, rowBytes, bpp);
            ExpandToRgba(dst, out.rgba.data() + outRow * y, header.width, header.colourType);
            prev = dst;
        }
        if (!ok) {
            why = "corrupt PNG image data: unknown row filter";
            return PngResult::Failed;
        }
    }
    return PngResult::Decoded;
}

// Palette, 16-bit, sub-byte, interlaced and colour-keyed PNGs, and JPEGs, through Qt.
bool DecodeWithQt(const QByteArray& bytes, bool png, DecodedImage& out, std::string& why) {
    QByteArray copy = bytes; // QBuffer needs a non-const array
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, png ? "png" : "jpeg");
    // Asks for the size before reading, so that the limit is applied before the pixels are
    // decoded. For JPEGs this is the only size check.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        why = "unreadable image header";
        return false;
    }
    if (size.width() > ImageCodec::MaxDimension || size.height() > ImageCodec::MaxDimension) {
        why = "image too large: " + std::to_string(size.width()) + " x " + std::to_string(size.height()) +
              " (at most " + std::to_string(ImageCodec::MaxDimension) + " a side)";
        return false;
    }
    QImage img;
    if (!reader.read(&img) || img.isNull()) {
        why = "cannot decode image: " + reader.errorString().toStdString();
        return false;
    }
    // This format has bytes in R, G, B, A order with straight alpha, as DecodedImage requires.
    img = img.convertToFormat(QImage::Format_RGBA8888);
    out.width = img.width();
    out.height = img.height();
    out.rgba.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
    const size_t rowBytes = static_cast<size_t>(out.width) * 4;
    for (int y = 0; y < out.height; ++y)
        std::memcpy(out.rgba.data() + rowBytes * static_cast<size_t>(y), img.constScanLine(y), rowBytes);
    return true;
}
} // namespace

// The checks go from cheap to costly: emptiness, signature, completeness, claimed size, then
// decoding. `out` is left as it was on every failure.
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
        // Width sits at 16, behind the 8-byte signature, the 4-byte length and the 4-byte type;
        // height follows at 20. Comparing unsigned keeps a value such as 0xFFFFFFFF from passing
        // as negative.
        const quint32 w = GetU32(p + 16);
        const quint32 h = GetU32(p + 20);
        if (w > static_cast<quint32>(MaxDimension) || h > static_cast<quint32>(MaxDimension))
            return fail("image too large: " + std::to_string(w) + " x " + std::to_string(h) + " (at most " +
                        std::to_string(MaxDimension) + " a side)");
    }
    std::string why;
    if (png) {
        // A separate image, so a decode that fails at a late row does not leave a partial result
        // with the caller.
        DecodedImage direct;
        switch (DecodePngDirect(bytes, direct, why)) {
        case PngResult::Decoded:
            out = std::move(direct);
            return true;
        case PngResult::Failed:
            return fail(why);
        case PngResult::NotHandled:
            break;
        }
    }
    DecodedImage general;
    if (!DecodeWithQt(bytes, png, general, why))
        return fail(why);
    out = std::move(general);
    return true;
}

QByteArray ImageCodec::EncodePng(const std::uint8_t* pixels, int width, int height, int stride, int channels,
                                 bool bottomUp, int compressionLevel) {
    // Indexed by `channels`, which must be 1 to 4: grey is type 0, grey + alpha 4, RGB 2 and RGBA
    // 6.
    static const unsigned char colourTypes[5] = {0, 0, 4, 2, 6};
    const size_t rowBytes = static_cast<size_t>(width) * static_cast<size_t>(channels);
    const size_t rawSize = (rowBytes + 1) * static_cast<size_t>(height);
    // Every row is filtered "Up" (the difference to the row above). Measured on a half-painted
    // 2048 x 2048 layer: flat paint and clear areas become long runs of zeros that deflate
    // matches cheaply, so "Up" gives both the smallest file and the fastest compression of the
    // five filters, and a per-row adaptive choice only breaks those runs.
    auto raw = Uninitialised<unsigned char>(rawSize);
    const std::uint8_t* above = nullptr;
    for (int y = 0; y < height; ++y) {
        const int srcRow = bottomUp ? height - 1 - y : y;
        // Widened before multiplying, so a large row number times the stride does not overflow
        // int. Only the first `rowBytes` of a row are read; any padding up to `stride` is left
        // out.
        const std::uint8_t* src = pixels + static_cast<ptrdiff_t>(srcRow) * stride;
        unsigned char* dst = raw.get() + (rowBytes + 1) * static_cast<size_t>(y);
        dst[0] = FilterUp;
        if (above) {
            for (size_t i = 0; i < rowBytes; ++i)
                dst[1 + i] = static_cast<unsigned char>(src[i] - above[i]);
        } else {
            std::memcpy(dst + 1, src, rowBytes);
        }
        // Keeps the source row, not the filtered one, because the decoder adds each difference to
        // a restored row. With bottomUp this is the row written before, which lies after the
        // current one in `pixels`.
        above = src;
    }
    libdeflate_compressor* comp = libdeflate_alloc_compressor(compressionLevel);
    // The worst-case size for this input, so the compression below cannot run out of room.
    const size_t bound = libdeflate_zlib_compress_bound(comp, rawSize);
    auto zdata = Uninitialised<unsigned char>(bound);
    const size_t zsize = libdeflate_zlib_compress(comp, raw.get(), rawSize, zdata.get(), bound);
    libdeflate_free_compressor(comp);

    QByteArray out;
    // Signature and chunk framing need 8 + 25 + 12 + 12 = 57 bytes besides the compressed data, so
    // 64 spares a reallocation.
    out.reserve(static_cast<qsizetype>(zsize + 64));
    out.append(reinterpret_cast<const char*>(kPngSignature), 8);
    unsigned char ihdr[13];
    const quint32 w = static_cast<quint32>(width), h = static_cast<quint32>(height);
    const unsigned char dims[8] = {static_cast<unsigned char>(w >> 24), static_cast<unsigned char>(w >> 16),
                                   static_cast<unsigned char>(w >> 8),  static_cast<unsigned char>(w),
                                   static_cast<unsigned char>(h >> 24), static_cast<unsigned char>(h >> 16),
                                   static_cast<unsigned char>(h >> 8),  static_cast<unsigned char>(h)};
    std::memcpy(ihdr, dims, 8);
    // Eight bits a sample; with the zeros below for compression, filter and interlace, this is a
    // header DecodePngDirect accepts.
    ihdr[8] = 8;
    ihdr[9] = colourTypes[channels];
    ihdr[10] = ihdr[11] = ihdr[12] = 0;
    PutChunk(out, "IHDR", ihdr, sizeof ihdr);
    // All data goes into one IDAT chunk, which the direct decoder can inflate without joining.
    PutChunk(out, "IDAT", zdata.get(), zsize);
    PutChunk(out, "IEND", nullptr, 0);
    return out;
}

QByteArray ImageCodec::EncodeJpeg(const std::uint8_t* pixels, int width, int height, int stride, int channels,
                                  bool bottomUp, int quality) {
    return JpegEncoder::Encode(pixels, width, height, stride, channels, bottomUp, quality);
}

} // namespace tintora
