/*
 * Scales pictures down to a bounded size and writes them as files. Of does the scaling for both
 * other paths: OfTexture feeds it a texture's pixels, and Write passes its image through it before
 * saving, so a full-size picture can be given to Write directly.
 */
#include "engine/gfx/Thumbnail.h"

#include "engine/gfx/ImageFile.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace tintora {

std::string Thumbnail::ResourcePathFor(const std::string& texturePath) {
    // "animals/cat" becomes "Thumbnails/animals/cat".
    return std::string(Folder) + "/" + texturePath;
}

QImage Thumbnail::Of(const QImage& image) {
    if (image.isNull())
        return {};
    if (std::max(image.width(), image.height()) <= Side)
        return image.convertToFormat(QImage::Format_RGBA8888);
    // A 2048 x 1024 picture becomes 512 x 256. The conversion comes last, so the result is
    // RGBA8888 whatever format the scaling returns.
    return image.scaled(Side, Side, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGBA8888);
}

QImage Thumbnail::OfTexture(const Texture2D& texture) {
    if (texture.Format() != TextureFormat::RGBA32) // rare: through the display image
        return Of(texture.DisplayImage());
    // Scaled from the pixels themselves: the texture's own display image would stay with it,
    // a second full-size copy.
    const QImage bottomUp(texture.Data(), texture.Width(), texture.Height(), texture.Stride(),
                          QImage::Format_RGBA8888);
    // Flipping after the scaling touches at most Side x Side pixels instead of the full picture.
    return Of(bottomUp).mirrored(false, true);
}

bool Thumbnail::Write(const QImage& image, const std::string& path, std::string* error) {
    const QString folder = QFileInfo(QString::fromStdString(path)).path();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = "cannot make the folder " + folder.toStdString();
        return false;
    }
    return ImageFile::Write(Of(image), path, error);
}

} // namespace tintora
