// What the import reads and what it refuses: every supported format of a small drawing, the
// EXIF orientation, and a table of bad files that each give their reason and write nothing.

#include "OutlineMeasures.h"
#include "import/ImportCommand.h"
#include "import/PictureDecoder.h"
#include "import/PictureImporter.h"
#include "support/TempDir.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <gtest/gtest.h>
#include <zlib.h>

#include <sstream>

using namespace tintora;
using namespace tintora::test;

namespace {

// A 300 x 200 drawing: a black ring and a square on white, with a dot marking the top left.
QImage Drawing() {
    // A new QImage holds undefined pixels, so the white fill has to come before the painting.
    QImage image(300, 200, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 6));
    p.drawEllipse(QPointF(90, 100), 60, 60);
    p.drawRect(180, 50, 90, 90);
    // The brush is set after the ring and the square, which therefore stay hollow and enclose a
    // region each. Set earlier, it would fill them with black and the count of three regions would
    // no longer hold.
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(12, 12), 8, 8);
    return image;
}

// Encodes in memory. A failed write is reported with EXPECT because the fatal ASSERT form cannot
// be used in a function that returns a value.
QByteArray Encoded(const QImage& image, const char* format, QImageIOHandler::Transformations turn = {}) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (turn)
        writer.setTransformation(turn);
    EXPECT_TRUE(writer.write(image)) << format << ": " << writer.errorString().toStdString();
    return bytes;
}

// The same shapes at the same coordinates as Drawing, with one viewBox unit to a pixel, so the SVG
// can share the expectations of the raster formats.
const char* DrawingSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200" viewBox="0 0 300 200">
<circle cx="90" cy="100" r="60" fill="none" stroke="black" stroke-width="6"/>
<rect x="180" y="50" width="90" height="90" fill="none" stroke="black" stroke-width="6"/>
<circle cx="12" cy="12" r="8" fill="black"/></svg>)";

// A valid 1-bit greyscale PNG of 20,000 x 20,000 white pixels, 400 million of them, in a
// few tens of kilobytes: a decompression bomb.
QByteArray PngBomb() {
    // A row is one filter byte and 20000 / 8 = 2500 bytes of pixels, 2501 in all. The side must
    // stay a multiple of 8, as the division drops a remainder.
    const int side = 20000, rowBytes = 1 + side / 8;
    std::vector<unsigned char> row(static_cast<std::size_t>(rowBytes), 0xff);
    row[0] = 0; // filter: none
    // Zeroed fields make zlib use its default allocators; deflateInit reads them, so they must be
    // set before it.
    z_stream z{};
    deflateInit(&z, 9);
    std::vector<unsigned char> chunk(1 << 16);
    QByteArray idat;
    // The same row is fed 20,000 times, so about 50 MB of raw data pass through the compressor
    // without being held in memory. The last row carries Z_FINISH, which ends the stream.
    for (int y = 0; y < side; ++y) {
        z.next_in = row.data();
        z.avail_in = static_cast<uInt>(row.size());
        // A completely filled output chunk means that more may be pending, so deflate is called
        // again until it leaves room. Stopping after one call could lose compressed bytes.
        do {
            z.next_out = chunk.data();
            z.avail_out = static_cast<uInt>(chunk.size());
            deflate(&z, y + 1 == side ? Z_FINISH : Z_NO_FLUSH);
            idat.append(reinterpret_cast<const char*>(chunk.data()),
                        static_cast<int>(chunk.size() - z.avail_out));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    // PNG stores its integers with the highest byte first: 20000 is 0x4e20 and becomes 00 00 4e
    // 20.
    auto be32 = [](QByteArray& out, quint32 v) {
        for (int s = 24; s >= 0; s -= 8)
            out.append(static_cast<char>((v >> s) & 0xff));
    };
    // The length counts the data alone, while the checksum covers the type and the data; hence the
    // joined copy. A wrong checksum would make the file damaged instead of merely too big.
    auto chunkOf = [&](QByteArray& out, const char* type, const QByteArray& data) {
        be32(out, static_cast<quint32>(data.size()));
        const QByteArray typed = QByteArray(type) + data;
        out.append(typed);
        be32(out, static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size())));
    };
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    be32(header, side);
    be32(header, side);
    // The explicit length is needed because the bytes contain zeros, at which a plain C string
    // would end.
    header.append("\x01\x00\x00\x00\x00", 5); // 1 bit, greyscale, deflate, no filter, no interlace
    chunkOf(png, "IHDR", header);
    chunkOf(png, "IDAT", idat);
    chunkOf(png, "IEND", {});
    return png;
}

// The JPEG's frame header claims 3 components of precision 0: libjpeg stops on it.
QByteArray BrokenFrame(QByteArray jpeg) {
    // From the marker's start, two marker bytes and two length bytes precede the precision, which
    // puts it at offset 4. The array is taken by value, so the caller's JPEG stays intact, and one
    // without this marker comes back unchanged.
    const qsizetype frame = jpeg.indexOf(QByteArray("\xff\xc0", 2));
    if (frame >= 0)
        jpeg[frame + 4] = 0; // the sample precision
    return jpeg;
}

struct FormatCase {
    const char* name;
    QByteArray bytes;
};

} // namespace

TEST(PictureDecode, ReadsEverySupportedFormat) {
    EnsureGuiApp();
    const QImage drawing = Drawing();
    const std::vector<FormatCase> cases = {
        {"png", Encoded(drawing, "png")},   {"jpeg", Encoded(drawing, "jpeg")},
        {"webp", Encoded(drawing, "webp")}, {"bmp", Encoded(drawing, "bmp")},
        {"tiff", Encoded(drawing, "tiff")}, {"svg", QByteArray(DrawingSvg)},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DecodedPicture decoded = PictureDecoder::DecodeBytes(c.bytes);
        ASSERT_TRUE(decoded.Ok()) << ImportErrorText(decoded.error);
        // Compares the 3:2 shape instead of the exact size: 300 x 200 gives 600 on both sides, and
        // the tolerance leaves room for rounding at another decoded size.
        EXPECT_NEAR(decoded.image.width() * 2, decoded.image.height() * 3, 3);
        const ImportedOutline made = PictureImporter(decoded).Import({});
        EXPECT_EQ(made.kind, ImportKind::LineArt);
        EXPECT_EQ(made.outline.width, 2048);
        // 2048 * 200 / 300 is 1365.3, so the height is 1365.
        EXPECT_EQ(made.outline.height, 1365);
        // The ring, the square and the outside; the dot is all line.
        EXPECT_EQ(PaintingRegions(made.outline), 3);
    }
}

TEST(PictureDecode, AppliesTheExifOrientation) {
    // Stored turned a quarter clockwise with an EXIF tag saying so: read upright again, the
    // dot back at the top left.
    const QImage drawing = Drawing();
    // A negative angle turns counter-clockwise in Qt's y-down coordinates. The stored picture is
    // 200 x 300, and the tag's clockwise quarter turn brings it back to 300 x 200.
    const QByteArray jpeg = Encoded(drawing.transformed(QTransform().rotate(-90)), "jpeg",
                                    QImageIOHandler::TransformationRotate90);
    const DecodedPicture decoded = PictureDecoder::DecodeBytes(jpeg);
    ASSERT_TRUE(decoded.Ok());
    // Fatal, because x = 287 would lie outside a picture still 200 wide.
    ASSERT_EQ(decoded.image.size(), drawing.size());
    // The second point is the first one's mirror in the opposite corner (299 - 12, 199 - 12),
    // where a picture turned by 180 degrees would have its dot. The wide grey limits absorb JPEG
    // loss.
    EXPECT_LT(qGray(decoded.image.pixel(12, 12)), 64);
    EXPECT_GT(qGray(decoded.image.pixel(287, 187)), 192);
}

TEST(PictureDecode, RefusesBadFilesAndWritesNothing) {
    EnsureGuiApp();
    const QByteArray png = Encoded(Drawing(), "png");
    const QByteArray jpeg = Encoded(Drawing(), "jpeg");
    struct BadCase {
        const char* name;
        QByteArray bytes;
        ImportError error;
    };
    // The halved files keep their format's opening bytes, so they must be told apart from plain
    // text: Damaged, not NotAnImage. The last SVG needs the raw string delimiter "svg" because its
    // style attribute contains a closing bracket followed by a quote, which would end an ordinary
    // raw string.
    const std::vector<BadCase> cases = {
        {"empty", {}, ImportError::Empty},
        {"truncated png", png.left(png.size() / 2), ImportError::Damaged},
        {"truncated jpeg", jpeg.left(jpeg.size() / 2), ImportError::Damaged},
        {"jpeg with a broken frame header", BrokenFrame(jpeg), ImportError::Damaged},
        {"text", "Dear diary, today I coloured a cat.\n", ImportError::NotAnImage},
        {"png bomb", PngBomb(), ImportError::TooManyPixels},
        {"svg with a web image",
         R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="10" height="10">)"
         R"(<image xlink:href="https://example.org/track.png" width="10" height="10"/></svg>)",
         ImportError::ExternalReference},
        {"svg with a local file",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
         R"svg(<rect width="10" height="10" style="fill:url(file:///etc/passwd)"/></svg>)svg",
         ImportError::ExternalReference},
    };
    // The cases share one folder and one pair of paths, so an output file written by one case
    // would also fail the checks of those after it.
    const TempDir dir;
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = dir.File("input"), output = dir.File("out.png");
        QFile f(QString::fromStdString(file));
        // Truncate keeps the tail of a longer earlier case out of a shorter one, such as the empty
        // file.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        // Closing flushes the bytes before the command opens the file by its path.
        f.close();
        std::ostringstream out, err;
        EXPECT_EQ(RunImportCommand(file, {}, output, out, err), 1);
        EXPECT_EQ(err.str(), "tintora: " + file + ": " + ImportErrorText(c.error) + "\n");
        EXPECT_FALSE(QFile::exists(QString::fromStdString(output)));
    }
    // A path that was never created cannot go through the loop, which writes its input first.
    std::ostringstream out, err;
    EXPECT_EQ(RunImportCommand(dir.File("missing.png"), {}, dir.File("out.png"), out, err), 1);
    EXPECT_NE(err.str().find(ImportErrorText(ImportError::Missing)), std::string::npos);
}

// Pins the limit from both sides: 16384 passes and 16385 does not. A height of 2 keeps the picture
// near 32,770 pixels, so the side is what gets refused and not the pixel count.
TEST(PictureDecode, RefusesAPastedImageOverTheSideLimit) {
    EXPECT_EQ(PictureDecoder::FromImage(QImage(16385, 2, QImage::Format_RGB888)).error,
              ImportError::TooLarge);
    EXPECT_EQ(PictureDecoder::FromImage(QImage()).error, ImportError::NotAnImage);
    EXPECT_TRUE(PictureDecoder::FromImage(QImage(16384, 2, QImage::Format_RGB888)).Ok());
}

TEST(ImportCommand, WritesTheOutlineAndSaysWhatItMade) {
    EnsureGuiApp();
    const TempDir dir;
    const std::string file = dir.File("drawing.png"), output = dir.File("outline.png");
    ASSERT_TRUE(Drawing().save(QString::fromStdString(file)));
    std::ostringstream out, err;
    ASSERT_EQ(RunImportCommand(file, {}, output, out, err), 0) << err.str();
    // The whole line is compared, so the path, the guessed kind and the size are all fixed by this
    // test.
    EXPECT_EQ(out.str(), output + ": lineart, 2048x1365\n");
    const QImage written(QString::fromStdString(output));
    ASSERT_EQ(written.size(), QSize(2048, 1365));
    EXPECT_TRUE(written.hasAlphaChannel());
    // This point maps back to about (150, 0.7) in the 300 x 200 drawing, which is blank paper and
    // must come out transparent.
    EXPECT_EQ(qAlpha(written.pixel(1024, 5)), 0);
}
