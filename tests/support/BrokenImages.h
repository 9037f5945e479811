#pragma once
// A corpus of image files no reader should trust, made in memory: what a crash mid-copy, a
// full disk, another program or a hostile download can leave where a painting or a picture's
// outline is expected. Also a builder of real PNGs of any size (1-bit grey, so a valid
// 20,000 x 20,000 file takes a few hundred kilobytes).

#include <QByteArray>
#include <QtEndian>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace tintora::test {

struct BrokenImage {
    std::string label;
    QByteArray bytes;
};

namespace broken_images_detail {
inline std::uint32_t Crc32(const QByteArray& bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xffffffffu;
    for (const char b : bytes)
        c = table[(c ^ static_cast<std::uint8_t>(b)) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

inline QByteArray BigEndian(std::uint32_t v) {
    QByteArray out(4, '\0');
    qToBigEndian(v, out.data());
    return out;
}

inline QByteArray Chunk(const char* type, const QByteArray& data) {
    const QByteArray typed = QByteArray(type, 4) + data;
    return BigEndian(static_cast<std::uint32_t>(data.size())) + typed + BigEndian(Crc32(typed));
}

inline QByteArray Header(std::uint32_t width, std::uint32_t height, char bitDepth, char colourType) {
    const char rest[] = {bitDepth, colourType, 0, 0, 0}; // compression, filter, interlace
    return BigEndian(width) + BigEndian(height) + QByteArray(rest, sizeof rest);
}

inline const QByteArray& Signature() {
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    return signature;
}
} // namespace broken_images_detail

// A valid, all-black 1-bit grey PNG of `width` x `height` whose rows hold `rowsOfData` rows
// (all of them by default; fewer makes a file whose header promises more than it has).
inline QByteArray GreyPng(std::uint32_t width, std::uint32_t height, int rowsOfData = -1) {
    using namespace broken_images_detail;
    const int rows = rowsOfData < 0 ? static_cast<int>(height) : rowsOfData;
    const QByteArray raw(static_cast<qsizetype>((width + 7) / 8 + 1) * rows, '\0');
    const QByteArray zlib = qCompress(raw, 9).mid(4); // qCompress puts a length before the stream
    return Signature() + Chunk("IHDR", Header(width, height, 1, 0)) + Chunk("IDAT", zlib) + Chunk("IEND", {});
}

// Image files that cannot be read as pictures, each small, one of every kind of damage.
inline std::vector<BrokenImage> BrokenPngs() {
    using namespace broken_images_detail;
    std::mt19937 random(7);
    QByteArray noise(3000, '\0');
    for (char& b : noise)
        b = static_cast<char>(random() & 0xff);
    const QByteArray whole = GreyPng(64, 64);
    // An RGBA header of 100,000 x 100,000 over eight bytes of data: believing it costs 40 GB.
    const QByteArray absurd = Signature() + Chunk("IHDR", Header(100000, 100000, 8, 6)) +
                              Chunk("IDAT", qCompress(QByteArray(8, '\0')).mid(4)) + Chunk("IEND", {});
    return {
        {"zero bytes", {}},
        {"random bytes", noise},
        {"truncated", whole.left(whole.size() / 2)},
        {"signature only", Signature()},
        {"absurd header dimensions", absurd},
        {"header larger than its data", GreyPng(64, 64, 8)},
        {"valid but 20000 x 20000", GreyPng(20000, 20000)},
    };
}

// Vector pictures that cannot be drawn: not XML, cut off, not SVG, empty.
inline std::vector<BrokenImage> BrokenSvgs() {
    return {
        {"empty svg", {}},
        {"cut-off svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="6" height="6"><rect x="1" y=)"},
        {"not svg", "<html><body>hello</body></html>"},
        {"svg of zero size", R"(<svg xmlns="http://www.w3.org/2000/svg" width="0" height="0"></svg>)"},
    };
}

} // namespace tintora::test
