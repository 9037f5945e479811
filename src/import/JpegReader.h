#pragma once
// JpegReader: JPEG files decoded by libjpeg-turbo straight into RGB, scaled in the DCT by n/8
// when asked (much faster than decoding whole and shrinking: a photo import is
// bounded by a multiple of one plain decode), with the EXIF orientation applied. Qt's reader
// decodes whole into 32-bit pixels and takes about twice libjpeg's own time.
// Thread-safe (no shared state).

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace tintora {

struct JpegReader {
    // The stored size (before orientation) and the EXIF orientation (1..8; 1 when none).
    static bool ReadHeader(const QByteArray& bytes, QSize& size, int& orientation);
    // RGB888, upright; null when the data does not decode. Scaled by `eighths` / 8 (1..8).
    static QImage Decode(const QByteArray& bytes, int eighths);
    // The EXIF orientation tag of a JPEG's APP1 segment; 1 when there is none.
    static int Orientation(const QByteArray& bytes);
};

} // namespace tintora
