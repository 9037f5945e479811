#include "engine/platform/DesktopGallerySaver.h"

#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/platform/MainThreadQueue.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace tintora {

namespace {
// The folder itself when it exists, else its nearest existing ancestor.
QFileInfo NearestExisting(const QString& path) {
    QFileInfo info(path);
    while (!info.exists()) {
        const QString parent = info.absolutePath();
        if (parent == info.absoluteFilePath())
            break;
        info = QFileInfo(parent);
    }
    return info;
}
} // namespace

DesktopGallerySaver::DesktopGallerySaver(std::string galleryFolder, std::string album)
    : folder(std::move(galleryFolder)), checkedAlbum(std::move(album)) {}

std::string DesktopGallerySaver::AlbumFolder(const std::string& album) const {
    return FileUtil::Join(folder, album);
}

bool DesktopGallerySaver::CanWriteImages() const {
    if (folder.empty() || !IsPlainName(checkedAlbum))
        return false;
    const QFileInfo target = NearestExisting(QString::fromStdString(AlbumFolder(checkedAlbum)));
    return target.exists() && target.isDir() && target.isWritable();
}

PermissionRequest DesktopGallerySaver::RequestPermission() {
    if (!folder.empty() && IsPlainName(checkedAlbum) &&
        !QDir().mkpath(QString::fromStdString(AlbumFolder(checkedAlbum))))
        Log::Warning("Gallery: cannot create " + AlbumFolder(checkedAlbum));
    return PermissionRequest::Completed;
}

void DesktopGallerySaver::SaveImage(const QByteArray& bytes, const std::string& album,
                                    const std::string& fileName, SaveCallback onDone) {
    GallerySaveResult result;
    if (folder.empty()) {
        result.detail = "no gallery folder";
    } else if (!IsPlainName(album) || !IsPlainName(fileName)) {
        result.detail = "not a plain name: \"" + album + "\", \"" + fileName + "\"";
    } else {
        const std::string path = FileUtil::Join(AlbumFolder(album), fileName);
        std::string error;
        result.saved = FileUtil::WriteFileAtomically(path, bytes, &error);
        result.detail = result.saved ? path : error;
    }
    if (!result.saved)
        Log::Error("Gallery: image not saved (" + result.detail + ")");
    MainThreadQueue::Post([result, onDone = std::move(onDone)] {
        if (onDone)
            onDone(result);
    });
}

} // namespace tintora
