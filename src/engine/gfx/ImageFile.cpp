/*
 * Encodes the image completely in memory and only then passes the bytes to the atomic file writer,
 * so an encoding failure returns before the path is touched.
 */
#include "engine/gfx/ImageFile.h"

#include "engine/core/FileUtil.h"

#include <QBuffer>

namespace tintora {

bool ImageFile::Write(const QImage& image, const std::string& path, std::string* error, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, format)) {
        if (error)
            *error = image.isNull() ? "empty image" : std::string("cannot encode the image as ") + format;
        return false;
    }
    return FileUtil::WriteFileAtomically(path, bytes, error);
}

} // namespace tintora
