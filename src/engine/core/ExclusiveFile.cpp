/*
 * Saves content under a name not yet in use, without ever replacing an existing file. WriteNew
 * first writes everything to a hidden temporary file in the target folder, then offers it to
 * MoveIfFree under one numbered name after another until one is free. Staying in the same folder
 * keeps the move within one file system. The temporary file is removed when the save fails after
 * its creation.
 */
#include "engine/core/ExclusiveFile.h"

#include "engine/core/FileUtil.h"

#include <QFile>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace tintora {

namespace {
// Names tried before giving up: far more than one second's saves, few enough to end.
constexpr int kMaxNumber = 10000;

void SetError(std::string* error, const std::string& text) {
    if (error)
        *error = text;
}
} // namespace

std::string ExclusiveFile::Numbered(const std::string& name, int n) {
    if (n <= 1)
        return name;
    const std::size_t dot = name.rfind('.');
    const bool hasExtension = dot != std::string::npos && dot > 0;
    const std::string stem = hasExtension ? name.substr(0, dot) : name;
    const std::string extension = hasExtension ? name.substr(dot) : std::string();
    return stem + " (" + std::to_string(n) + ")" + extension;
}

ExclusiveFile::Move ExclusiveFile::MoveIfFree(const std::string& from, const std::string& to,
                                              std::string* error) {
    // Check and move are one step in the kernel, so a file created by another process at the last
    // moment is still not overwritten.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return Move::Done;
    if (errno == EEXIST)
        return Move::NameTaken;
    // These three codes lead to the hard link below; other errors are final.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
        SetError(error, std::strerror(errno));
        return Move::Failed;
    }
    // A file system that cannot refuse in a rename: a new hard link is refused just the same.
    if (::link(from.c_str(), to.c_str()) != 0) {
        if (errno == EEXIST)
            return Move::NameTaken;
        SetError(error, std::strerror(errno));
        return Move::Failed;
    }
    ::unlink(from.c_str());
    return Move::Done;
}

bool ExclusiveFile::WriteNew(const std::string& folder, const std::string& name, const QByteArray& content,
                             std::string* path, std::string* error) {
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made) {
        SetError(error, "cannot create the folder " + folder + ": " + made.message());
        return false;
    }
    // A unique hidden name to write under; the crash-safe write then replaces it.
    QTemporaryFile reserve(QString::fromStdString(FileUtil::Join(folder, "." + name + ".XXXXXX.part")));
    // The file has to outlast this object's control of it, so the failure paths below delete it
    // themselves.
    reserve.setAutoRemove(false);
    if (!reserve.open()) {
        SetError(error, reserve.errorString().toStdString());
        return false;
    }
    const std::string temporary = reserve.fileName().toStdString();
    reserve.close();
    std::string reason;
    if (!FileUtil::WriteFileAtomically(temporary, content, &reason)) {
        QFile::remove(QString::fromStdString(temporary));
        SetError(error, reason);
        return false;
    }
    // If "photo.png" and "photo (2).png" exist, rounds 1 and 2 are refused and round 3 saves
    // "photo (3).png". Only a taken name leads to another round; a different failure would not be
    // cured by a new number.
    for (int n = 1; n <= kMaxNumber; ++n) {
        const std::string target = FileUtil::Join(folder, Numbered(name, n));
        switch (MoveIfFree(temporary, target, &reason)) {
        case Move::Done:
            if (path)
                *path = target;
            return true;
        case Move::NameTaken:
            continue;
        case Move::Failed:
            QFile::remove(QString::fromStdString(temporary));
            SetError(error, reason);
            return false;
        }
    }
    QFile::remove(QString::fromStdString(temporary));
    SetError(error, "every name like " + name + " is taken");
    return false;
}

} // namespace tintora
