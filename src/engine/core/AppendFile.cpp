/*
 * Writes records to the end of a file through a descriptor that stays open between calls. Append
 * opens it on demand, and -1 marks it as closed, which makes repeated Open and Close calls
 * harmless.
 */
#include "engine/core/AppendFile.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tintora {

AppendFile::AppendFile(std::string filePath) : path(std::move(filePath)) {}

AppendFile::~AppendFile() {
    Close();
}

bool AppendFile::Open(std::string* error) {
    if (fd >= 0)
        return true;
    if (path.empty()) {
        if (error)
            *error = "no file name";
        return false;
    }
    // The result is not looked at: if the folder could not be made, the open below fails and gives
    // the reason.
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath());
    fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0 && error)
        *error = std::strerror(errno);
    return fd >= 0;
}

bool AppendFile::Append(std::string_view record, std::string* error) {
    if (!Open(error))
        return false;
    // The size before the record is the point to cut back to, which relies on nobody else
    // appending meanwhile.
    struct stat before {};
    if (::fstat(fd, &before) != 0) {
        if (error)
            *error = std::strerror(errno);
        return false;
    }
    const char* data = record.data();
    std::size_t left = record.size();
    while (left > 0) {
        // A write may take only part: if 60 of 100 bytes go out, the next round sends the other
        // 40.
        const ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // Saved first, because ftruncate may overwrite errno.
            const int failure = errno;
            // A half-written record would be read as a damaged line: take it back off.
            const bool cutBack = ::ftruncate(fd, before.st_size) == 0;
            if (error)
                *error = std::string(std::strerror(failure)) + (cutBack ? "" : " (a cut record remains)");
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

void AppendFile::Close() {
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

std::int64_t AppendFile::Size() const {
    struct stat info {};
    // An open file is measured by its descriptor, so a rename of the path does not change the
    // answer.
    if (fd >= 0 ? ::fstat(fd, &info) != 0 : ::stat(path.c_str(), &info) != 0)
        return 0;
    return static_cast<std::int64_t>(info.st_size);
}

} // namespace tintora
