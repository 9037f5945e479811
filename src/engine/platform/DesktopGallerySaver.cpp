/*
 * Checks whether an album folder can be written to, makes it on request and stores pictures in it.
 * The permission checks look at the nearest folder that exists, so an album not made yet counts as
 * writable when it could be created. Saving does not consult them: it tests its own names and
 * reports what the write returned. Both outcomes reach the caller through the main thread queue.
 */
#include "engine/platform/DesktopGallerySaver.h"

#include "engine/core/ExclusiveFile.h"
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
    // With only /home/u present, /home/u/Pictures/App climbs two levels and yields /home/u.
    while (!info.exists()) {
        const QString parent = info.absolutePath();
        // The root is its own parent; without this stop a path with no existing ancestor would
        // loop forever. Callers therefore still test exists().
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

// Repeats the tests of CanWriteImages in the same order, so the two must change together; an empty
// text means writable.
std::string DesktopGallerySaver::WhyNotWritable() const {
    if (folder.empty())
        return "no gallery folder is set";
    if (!IsPlainName(checkedAlbum))
        return "the album name is not a plain name";
    const QFileInfo target = NearestExisting(QString::fromStdString(AlbumFolder(checkedAlbum)));
    if (!target.exists())
        return "the gallery folder " + folder + " cannot be found";
    if (!target.isDir())
        return target.absoluteFilePath().toStdString() + " is a file, not a folder";
    if (!target.isWritable())
        return "the folder " + target.absoluteFilePath().toStdString() + " cannot be written to";
    return {};
}

PermissionRequest DesktopGallerySaver::RequestPermission() {
    if (!folder.empty() && IsPlainName(checkedAlbum) &&
        !QDir().mkpath(QString::fromStdString(AlbumFolder(checkedAlbum))))
        Log::Warning("Gallery: cannot create " + AlbumFolder(checkedAlbum));
    // Completed means the request is over, not that it was granted: a failed mkpath ends here too,
    // and CanWriteImages tells the difference.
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
        // The album passed in is used here, which may differ from the one the permission checks
        // look at.
        std::string path, error;
        result.saved = ExclusiveFile::WriteNew(AlbumFolder(album), fileName, bytes, &path, &error);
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
