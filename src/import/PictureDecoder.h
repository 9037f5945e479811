#pragma once
// PictureDecoder: reads a file, bytes or an image of the user's through Qt's image readers
// (PNG, JPEG, WebP, BMP, TIFF from the image-format plugins, SVG from Qt Svg). Refuses, before
// any pixel is decoded, an image over ImportLimits::MaxPixels or a side over MaxSide, and an
// SVG that references anything outside itself. EXIF orientation is applied. A large raster is
// decoded smaller by halves, keeping 90 % of the outline's size (JPEGs through JpegReader, scaled
// in the DCT, much faster than decoding whole). Vector
// pictures are drawn to the outline's size. Thread-safe: each call has its own reader.

#include "import/DecodedPicture.h"

#include <QByteArray>
#include <QString>

namespace tintora {

struct PictureDecoder {
    static DecodedPicture DecodeFile(const QString& path);
    static DecodedPicture DecodeBytes(const QByteArray& bytes);
    // A pasted image: the same size checks, then made RGB888 over white.
    static DecodedPicture FromImage(const QImage& image);
};

} // namespace tintora
