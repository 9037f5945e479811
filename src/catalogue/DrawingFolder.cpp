#include "catalogue/DrawingFolder.h"

#include "engine/core/AppContext.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/gfx/Thumbnail.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <cstdio>
#include <unistd.h>

namespace tintora {

namespace {
// The name as it can be shown in a log line: control bytes (NUL included) as \xNN.
std::string Printable(const std::string& name) {
    std::string out;
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", u);
            out += buf;
        } else {
            out += c;
        }
    }
    return out;
}

bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The longest file name, in bytes, of the file systems the app runs on.
constexpr std::size_t kMaxFileNameBytes = 255;
// Room a write needs beyond the file's own bytes: its temporary twin's metadata and blocks.
constexpr std::int64_t kWriteSlackBytes = 64 * 1024;

bool IsNonFolder(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

// The folder itself when it exists, else its nearest existing parent: where a write into it
// would have to create or change something.
QString NearestExistingFolder(QString path) {
    while (!QFileInfo(path).isDir()) {
        const QString parent = QFileInfo(path).absolutePath();
        if (parent == path)
            break;
        path = parent;
    }
    return path;
}
} // namespace

std::string DrawingFolder::Path() {
    const std::string& data = AppContext::Current().DataFolder();
    return data.empty() ? std::string() : FileUtil::Join(data, Name);
}

bool DrawingFolder::IsSafeName(const std::string& textureName) {
    if (textureName == "." || textureName == "..")
        return false;
    return textureName.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

std::string DrawingFolder::FileFor(const std::string& textureName, bool nameMayHaveSuffix) {
    if (!IsSafeName(textureName)) {
        Log::Error("Unsafe picture name refused for a painting file: \"" + Printable(textureName) + "\"");
        return {};
    }
    const std::string folder = Path();
    if (folder.empty()) {
        Log::Error("No data folder: painting files of \"" + Printable(textureName) + "\" are not kept");
        return {};
    }
    const bool hasSuffix = nameMayHaveSuffix && EndsWith(textureName, ".png");
    return FileUtil::Join(folder, hasSuffix ? textureName : textureName + ".png");
}

std::string DrawingFolder::TimelapseFileFor(const std::string& textureName) {
    const std::string painting = FileFor(textureName, true);
    return painting.empty() ? painting : painting + ".timelapse";
}

void DrawingFolder::RemoveTimelapse(const std::string& textureName) {
    const std::string file = TimelapseFileFor(textureName);
    if (!file.empty() && FileUtil::Exists(file) && !QFile::remove(QString::fromStdString(file)))
        Log::Error("Cannot delete time-lapse " + file);
}

std::string DrawingFolder::ThumbnailOf(const std::string& paintingFile) {
    if (paintingFile.empty())
        return {};
    const QFileInfo info(QString::fromStdString(paintingFile));
    return FileUtil::Join(FileUtil::Join(info.path().toStdString(), Thumbnail::Folder),
                          info.fileName().toStdString());
}

PaintingSaveError DrawingFolder::WhyNotSaved(const std::string& textureName, std::int64_t bytes) {
    if (!IsSafeName(textureName))
        return PaintingSaveError::UnsafeName;
    const std::string& data = AppContext::Current().DataFolder();
    if (data.empty())
        return PaintingSaveError::NoDataFolder;
    const std::string fileName = EndsWith(textureName, ".png") ? textureName : textureName + ".png";
    if (fileName.size() > kMaxFileNameBytes)
        return PaintingSaveError::NameTooLong;
    const QString folder = QString::fromStdString(Path());
    if (IsNonFolder(folder) || IsNonFolder(QString::fromStdString(data)))
        return PaintingSaveError::FolderIsFile;
    const QString existing = NearestExistingFolder(folder);
    const QStorageInfo storage(existing);
    // access() answers for this process (root writes through permission bits); a read-only
    // mount stops everyone.
    if (storage.isReadOnly() || ::access(QFile::encodeName(existing).constData(), W_OK) != 0)
        return PaintingSaveError::FolderReadOnly;
    if (storage.isValid() && storage.bytesAvailable() < bytes + kWriteSlackBytes)
        return PaintingSaveError::StorageFull;
    return PaintingSaveError::WriteFailed;
}

} // namespace tintora
