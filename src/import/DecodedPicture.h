#pragma once
// DecodedPicture: a picture of the user's read into memory, or why it could not be.

#include "import/ImportError.h"

#include <QImage>

namespace tintora {

struct DecodedPicture {
    // RGB888 over white paper (transparency made white), upright (EXIF orientation applied).
    QImage image;
    // The picture's own size, upright (the image may be decoded smaller).
    QSize fileSize;
    // Drawn from a vector file: always line art.
    bool isVector = false;
    ImportError error = ImportError::None;

    bool Ok() const { return error == ImportError::None && !image.isNull(); }
};

} // namespace tintora
