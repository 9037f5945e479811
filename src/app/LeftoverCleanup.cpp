/*
 * Sweeps leftover temporary files out of the folders the app writes to. Folders builds the list,
 * and Run passes each entry to FileUtil, which does the removing, then logs and counts what went.
 */
#include "app/LeftoverCleanup.h"

#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "screens/saving/SavedPopup.h"

#include <QDir>

namespace tintora {

std::vector<std::string> LeftoverCleanup::Folders(const std::string& dataFolder,
                                                  const std::string& galleryFolder) {
    std::vector<std::string> folders;
    // The test for empty matters because QDir takes an empty path as the current directory.
    if (!dataFolder.empty() && QDir(QString::fromStdString(dataFolder)).exists()) {
        folders.push_back(dataFolder);
        const QDir data(QString::fromStdString(dataFolder));
        // Goes one level deep only. Hidden folders are included, while "." and ".." are left out
        // so that the parent is not swept.
        for (const QString& name : data.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
            folders.push_back(FileUtil::Join(dataFolder, name.toStdString()));
    }
    const std::string album =
        galleryFolder.empty() ? std::string() : FileUtil::Join(galleryFolder, SavedPopup::Album);
    // Only the album is listed, not the gallery folder around it.
    if (!album.empty() && QDir(QString::fromStdString(album)).exists())
        folders.push_back(album);
    return folders;
}

int LeftoverCleanup::Run(const std::string& dataFolder, const std::string& galleryFolder) {
    int count = 0;
    for (const std::string& folder : Folders(dataFolder, galleryFolder)) {
        for (const std::string& path : FileUtil::RemoveLeftoverTemporaries(folder)) {
            Log::Info("Removed the leftover of an interrupted write: " + path);
            ++count;
        }
    }
    return count;
}

} // namespace tintora
