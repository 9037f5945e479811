#include "engine/core/FileUtil.h"

#include "engine/core/Log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tintora {

namespace {
constexpr const char* kTemporaryMark = ".atomic-write-";

std::string SystemError(int code) {
    return std::strerror(code);
}

bool Fail(std::string* error, const std::string& reason) {
    if (error)
        *error = reason;
    return false;
}

// The mode a new file gets from open(2) with 0666. The process's umask is read from /proc:
// umask(2) can only read it by changing it, which would race with other threads creating
// files (the asset generators write from several).
mode_t NewFileMode() {
    static const mode_t mode = [] {
        mode_t mask = 022;
        QFile status(QStringLiteral("/proc/self/status"));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : status.readAll().split('\n')) {
                if (line.startsWith("Umask:")) {
                    bool ok = false;
                    const uint value = line.mid(6).trimmed().toUInt(&ok, 8);
                    if (ok)
                        mask = static_cast<mode_t>(value);
                }
            }
        }
        return static_cast<mode_t>(0666 & ~mask);
    }();
    return mode;
}

bool WriteAll(int fd, const char* data, std::size_t size, int& failure) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            failure = errno;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// After a rename the new name lives in the folder's own blocks: sync them too, or a power
// cut can bring back the old name. The new file is already whole, so a failure here only
// warns.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0)
        Log::Warning("Cannot sync the folder " + folder + ": " + SystemError(errno));
    if (fd >= 0)
        ::close(fd);
}

// Thread ids share the numbers of process ids, and kill() accepts them, so a thread of any
// busy program could pass for the writer: where /proc tells, only a process counts. A
// killed writer also stays visible to kill() as a zombie until its parent (or init, which
// may be slow to) reaps it; a zombie writes nothing.
bool IsLiveProcessOrUnknown(long pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return true;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("State:")) {
            const QByteArray state = line.mid(6).trimmed();
            if (state.startsWith('Z') || state.startsWith('X'))
                return false;
        } else if (line.startsWith("Tgid:") && line.mid(5).trimmed().toLong() != pid) {
            return false;
        }
    }
    return true;
}

// The writer's process id inside a temporary name, or -1 when the name is not one.
long TemporaryOwner(const std::string& name) {
    const std::size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string::npos || mark == 0)
        return -1;
    const std::string rest = name.substr(mark + std::strlen(kTemporaryMark));
    const std::size_t dash = rest.find('-');
    if (dash == std::string::npos || dash == 0 || dash > 10 || rest.size() != dash + 7)
        return -1;
    long pid = 0;
    for (std::size_t i = 0; i < dash; ++i) {
        if (rest[i] < '0' || rest[i] > '9')
            return -1;
        pid = pid * 10 + (rest[i] - '0');
    }
    for (std::size_t i = dash + 1; i < rest.size(); ++i) {
        const char c = rest[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return -1;
    }
    return pid;
}
} // namespace

bool FileUtil::WriteFileAtomically(const std::string& path, const QByteArray& content, std::string* error) {
    const QFileInfo info(QString::fromStdString(path));
    const std::string folder = info.absolutePath().toStdString();
    errno = 0;
    if (!QDir().mkpath(QString::fromStdString(folder)))
        return Fail(error, "cannot create the folder " + folder + (errno ? ": " + SystemError(errno) : ""));
    if (info.isDir())
        return Fail(error, "a folder has that name");

    std::string temporary = path + kTemporaryMark + std::to_string(::getpid()) + "-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return Fail(error, SystemError(errno));
    // The first failing call's errno is the reason given; later steps are skipped.
    int failure = 0;
    auto check = [&failure](bool done) {
        if (!done && failure == 0)
            failure = errno;
        return done && failure == 0;
    };
    // mkostemp makes the file private; keep the old file's mode, or a new file's usual one.
    struct stat old {};
    const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : NewFileMode();
    bool ok = check(::fchmod(fd, mode) == 0);
    ok = ok && WriteAll(fd, content.constData(), static_cast<std::size_t>(content.size()), failure);
    // A full disk may only show at the sync (delayed allocation), so its answer counts.
    ok = ok && check(::fsync(fd) == 0);
    ok = check(::close(fd) == 0) && ok;
    ok = ok && check(::rename(temporary.c_str(), path.c_str()) == 0);
    if (!ok) {
        ::unlink(temporary.c_str());
        return Fail(error, SystemError(failure));
    }
    SyncFolder(folder);
    return true;
}

bool FileUtil::ReadFile(const std::string& path, QByteArray& content, std::string* error) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString().toStdString();
        return false;
    }
    content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString().toStdString();
        return false;
    }
    return true;
}

std::string FileUtil::SetAside(const std::string& path) {
    const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss-zzz");
    const QString target = QString::fromStdString(path) + ".broken-" + stamp;
    if (!QFile::rename(QString::fromStdString(path), target))
        return {};
    return target.toStdString();
}

bool FileUtil::Exists(const std::string& path) {
    return QFileInfo::exists(QString::fromStdString(path));
}

std::string FileUtil::Join(const std::string& folder, const std::string& name) {
    if (folder.empty())
        return name;
    if (folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

bool FileUtil::IsProcessRunning(long pid) {
    if (pid <= 0 || pid == static_cast<long>(::getpid()))
        return false;
    const bool exists = ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
    return exists && IsLiveProcessOrUnknown(pid);
}

bool FileUtil::IsTemporaryName(const std::string& fileName) {
    return TemporaryOwner(fileName) >= 0;
}

std::vector<std::string> FileUtil::RemoveLeftoverTemporaries(const std::string& folder) {
    std::vector<std::string> removed;
    if (folder.empty())
        return removed;
    const QDir dir(QString::fromStdString(folder));
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& qname : names) {
        const std::string name = qname.toStdString();
        const long owner = TemporaryOwner(name);
        if (owner < 0 || IsProcessRunning(owner))
            continue;
        const std::string path = Join(folder, name);
        if (::unlink(path.c_str()) == 0)
            removed.push_back(path);
        else
            Log::Warning("Cannot remove the leftover " + path + ": " + SystemError(errno));
    }
    return removed;
}

} // namespace tintora
