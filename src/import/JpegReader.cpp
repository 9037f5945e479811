/*
 * Reads JPEG headers and pixels through libjpeg, and finds the EXIF orientation by walking the
 * file's segments itself. libjpeg reports fatal errors through a callback that must not return, so
 * both entry points set a jump target first and turn the jump into a false or null result. Decode
 * rotates the pixels upright at the end, while ReadHeader leaves the size as stored, so its caller
 * has to swap the sides for orientations 5 to 8.
 */
#include "import/JpegReader.h"

#include <QTransform>

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace tintora {

namespace {

// The manager must stay the first member: ExitByJump casts libjpeg's pointer to it back to the
// whole struct.
struct ErrorJump {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void ExitByJump(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1);
}

// Replaces libjpeg's default handler, which would print warnings to stderr.
void Quiet(j_common_ptr, int) {}

unsigned Read16(const unsigned char* p, bool bigEndian) {
    return bigEndian ? (p[0] << 8) | p[1] : (p[1] << 8) | p[0];
}

unsigned Read32(const unsigned char* p, bool bigEndian) {
    return bigEndian ? (Read16(p, true) << 16) | Read16(p + 2, true)
                     : (Read16(p + 2, false) << 16) | Read16(p, false);
}

// Orientation from a TIFF block (the body of an "Exif\0\0" APP1 segment).
int TiffOrientation(const unsigned char* tiff, std::size_t size) {
    if (size < 8)
        return 1;
    const bool big = tiff[0] == 'M' && tiff[1] == 'M';
    if (!big && !(tiff[0] == 'I' && tiff[1] == 'I'))
        return 1;
    // The offset counts from the start of the TIFF block and comes from the file, so it is checked
    // before use.
    const std::size_t ifd = Read32(tiff + 4, big);
    if (ifd + 2 > size)
        return 1;
    const unsigned entries = Read16(tiff + ifd, big);
    for (unsigned i = 0; i < entries; ++i) {
        const std::size_t at = ifd + 2 + static_cast<std::size_t>(i) * 12;
        if (at + 12 > size)
            return 1;
        if (Read16(tiff + at, big) == 0x0112) {
            // An entry is tag (2 bytes), type (2), count (4) and value (4). A 16-bit value sits in
            // the first two value bytes in either byte order, hence offset 8.
            const unsigned value = Read16(tiff + at + 8, big);
            return value >= 1 && value <= 8 ? static_cast<int>(value) : 1;
        }
    }
    return 1;
}

// QTransform applies the call written last first, so case 5 flips vertically and then turns
// clockwise: (x, y) becomes (x, -y), then (y, x), a transpose.
QTransform OrientationTransform(int orientation) {
    switch (orientation) {
    case 2:
        return QTransform::fromScale(-1, 1);
    case 3:
        return QTransform().rotate(180);
    case 4:
        return QTransform::fromScale(1, -1);
    case 5:
        return QTransform().rotate(90).scale(1, -1);
    case 6:
        return QTransform().rotate(90);
    case 7:
        return QTransform().rotate(-90).scale(1, -1);
    case 8:
        return QTransform().rotate(-90);
    default:
        return {};
    }
}

} // namespace

int JpegReader::Orientation(const QByteArray& bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const std::size_t size = static_cast<std::size_t>(bytes.size());
    std::size_t at = 2; // after the start-of-image marker
    while (at + 4 <= size && data[at] == 0xff) {
        const unsigned marker = data[at + 1];
        const std::size_t length = Read16(data + at + 2, true);
        if (marker == 0xda || length < 2 || at + 2 + length > size)
            break; // the scan starts: no more metadata
        // The length counts its own 2 bytes and the 6-byte Exif tag, so the TIFF block starts at
        // `at` + 10 and holds length - 8 bytes.
        if (marker == 0xe1 && length >= 8 && std::equal(data + at + 4, data + at + 10, "Exif\0\0"))
            return TiffOrientation(data + at + 10, length - 8);
        // The 2 marker bytes are not part of the length.
        at += 2 + length;
    }
    return 1;
}

bool JpegReader::ReadHeader(const QByteArray& bytes, QSize& size, int& orientation) {
    jpeg_decompress_struct info;
    ErrorJump errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = ExitByJump;
    errors.manager.emit_message = Quiet;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    size = QSize(static_cast<int>(info.image_width), static_cast<int>(info.image_height));
    jpeg_destroy_decompress(&info);
    orientation = Orientation(bytes);
    return true;
}

QImage JpegReader::Decode(const QByteArray& bytes, int eighths) {
    jpeg_decompress_struct info;
    ErrorJump errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = ExitByJump;
    errors.manager.emit_message = Quiet;
    // Only plain data lives across the jump: the image is made after the header is read and
    // released by the jump's branch.
    QImage* image = nullptr;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        delete image;
        return {};
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Matches the 3-byte pixels of Format_RGB888. libjpeg cannot convert CMYK files to RGB, so
    // those take the error jump and come back null.
    info.out_color_space = JCS_RGB;
    // The fast integer IDCT (SIMD in libjpeg-turbo) and plain chroma upsampling: the import
    // smooths and thresholds the picture anyway.
    info.dct_method = JDCT_IFAST;
    info.do_fancy_upsampling = FALSE;
    // Must be set before jpeg_start_decompress, which fixes the output size, rounded up: 1001
    // pixels at 4 eighths become 501.
    info.scale_num = static_cast<unsigned>(eighths);
    info.scale_denom = 8;
    jpeg_start_decompress(&info);
    image = new QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                       QImage::Format_RGB888);
    // Rows are fetched one by one through scanLine because QImage pads them to 4 bytes: 501 pixels
    // take 1503 bytes, stored as 1504.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image->scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    QImage out = std::move(*image);
    delete image;
    const int orientation = Orientation(bytes);
    return orientation == 1 ? out : out.transformed(OrientationTransform(orientation));
}

} // namespace tintora
