#include "import/PictureDecoder.h"

#include "import/ImportLimits.h"
#include "import/JpegReader.h"
#include "import/SvgReferenceCheck.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>

namespace tintora {

namespace {

ImportError CheckSize(QSize size) {
    if (!size.isValid() || size.isEmpty())
        return ImportError::Damaged;
    if (static_cast<long long>(size.width()) * size.height() > ImportLimits::MaxPixels)
        return ImportError::TooManyPixels;
    if (size.width() > ImportLimits::MaxSide || size.height() > ImportLimits::MaxSide)
        return ImportError::TooLarge;
    return ImportError::None;
}

// Qt's JPEG reader fills a file cut short with grey and calls it read. A whole JPEG ends its
// last scan with an end-of-image marker (0xFF 0xD9 cannot occur inside scan data, where 0xFF is
// always followed by 0x00 or a restart marker).
bool IsCutJpeg(const QByteArray& bytes) {
    const qsizetype lastScan = bytes.lastIndexOf(QByteArray("\xff\xda", 2));
    return lastScan < 0 || bytes.indexOf(QByteArray("\xff\xd9", 2), lastScan) < 0;
}

DecodedPicture Failed(ImportError error) {
    DecodedPicture out;
    out.error = error;
    return out;
}

QImage OverWhite(const QImage& image) {
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB888);
    QImage paper(image.size(), QImage::Format_RGB888);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    painter.drawImage(0, 0, image);
    painter.end();
    return paper;
}

// The reduction a large raster is decoded at: halved while the half keeps at least 90 % of the
// outline's size on the longer side (a scanned page is cut out and straightened from it, so a
// little upscaling then costs less than decoding twice the pixels). At most 1/8.
int DecodeDenominator(QSize size) {
    int denominator = 1;
    while (denominator < 8 && std::max(size.width(), size.height()) / (2 * denominator) >=
                                  ImportLimits::OutlineLongSide * 9 / 10)
        denominator *= 2;
    return denominator;
}

DecodedPicture DecodeJpeg(const QByteArray& bytes) {
    QSize size;
    int orientation = 1;
    if (IsCutJpeg(bytes) || !JpegReader::ReadHeader(bytes, size, orientation))
        return Failed(ImportError::Damaged);
    if (const ImportError error = CheckSize(size); error != ImportError::None)
        return Failed(error);
    // libjpeg-turbo scales by any eighth, but only halves have its SIMD code (5/8 of a scan
    // decodes slower than the whole).
    DecodedPicture out;
    out.image = JpegReader::Decode(bytes, 8 / DecodeDenominator(size));
    if (out.image.isNull())
        out.error = ImportError::Damaged;
    out.fileSize = orientation >= 5 ? size.transposed() : size;
    return out;
}

} // namespace

DecodedPicture PictureDecoder::DecodeBytes(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return Failed(ImportError::Empty);
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QByteArray format = reader.format().toLower();
    if (format.isEmpty() || !reader.canRead())
        return Failed(ImportError::NotAnImage);
    const bool vector = format == "svg" || format == "svgz";
    if (format == "svgz")
        return Failed(ImportError::NotAnImage); // compressed: its references cannot be checked here
    if (vector && SvgReferenceCheck::HasExternalReference(bytes))
        return Failed(ImportError::ExternalReference);
    if (format == "jpeg")
        return DecodeJpeg(bytes);
    const QSize size = reader.size();
    if (vector) {
        if (!size.isValid() || size.isEmpty())
            return Failed(ImportError::Damaged);
        reader.setScaledSize(
            size.scaled(ImportLimits::OutlineLongSide, ImportLimits::OutlineLongSide, Qt::KeepAspectRatio));
    } else {
        if (const ImportError error = CheckSize(size); error != ImportError::None)
            return Failed(error);
        if (const int denominator = DecodeDenominator(size); denominator > 1)
            reader.setScaledSize(size / denominator);
    }
    // Qt refuses images over 256 MiB by default; the size check above is ours.
    QImageReader::setAllocationLimit(1024);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return Failed(ImportError::Damaged);
    DecodedPicture out;
    out.image = OverWhite(image);
    out.isVector = vector;
    // Upright: as large as the image read, scaled back by the reduction asked for.
    out.fileSize = vector || !reader.scaledSize().isValid()
                       ? image.size()
                       : image.size() * (static_cast<double>(size.width()) / reader.scaledSize().width());
    return out;
}

DecodedPicture PictureDecoder::DecodeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failed(ImportError::Missing);
    if (file.size() == 0)
        return Failed(ImportError::Empty);
    return DecodeBytes(file.readAll());
}

DecodedPicture PictureDecoder::FromImage(const QImage& image) {
    if (image.isNull())
        return Failed(ImportError::NotAnImage);
    if (const ImportError error = CheckSize(image.size()); error != ImportError::None)
        return Failed(error);
    DecodedPicture out;
    out.image = OverWhite(image);
    out.fileSize = image.size();
    return out;
}

} // namespace tintora
