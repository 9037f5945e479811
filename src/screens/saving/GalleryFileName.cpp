#include "screens/saving/GalleryFileName.h"

namespace tintora {

std::string GalleryFileName::For(const QDateTime& local) {
    // Hyphens in the time: a colon is not allowed in file names everywhere the file may go.
    return std::string(Prefix) + " " + local.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")).toStdString() +
           ".jpg";
}

} // namespace tintora
