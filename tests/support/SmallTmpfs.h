#pragma once
// SmallTmpfs: a tiny tmpfs mounted on a folder (made when missing), for tests of what the app
// does when a storage is full or read-only. Mount it on a sub-folder the code under test
// writes into, not on a folder where files stay open (a log): a mount with files open for
// writing cannot become read-only. Mounting needs the right to mount (root, as on the
// project's machines); Mounted() says whether it worked and Why() tells why not. Unmounted
// when destroyed.

#include <QDir>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>
#include <sys/mount.h>

namespace tintora::test {

class SmallTmpfs {
public:
    SmallTmpfs(std::string mountPoint, const std::string& size) : path(std::move(mountPoint)) {
        QDir().mkpath(QString::fromStdString(path));
        const std::string options = "size=" + size;
        if (::mount("tmpfs", Path().c_str(), "tmpfs", 0, options.c_str()) == 0)
            mounted = true;
        else
            why = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
    }
    ~SmallTmpfs() {
        if (mounted)
            ::umount2(Path().c_str(), MNT_DETACH);
    }
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool Mounted() const { return mounted; }
    const std::string& Why() const { return why; }
    const std::string& Path() const { return path; }

    // Makes the mount read-only; false (with Why) when that failed.
    bool MakeReadOnly() {
        if (::mount("tmpfs", Path().c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0)
            return true;
        why = std::string("cannot remount read-only: ") + std::strerror(errno);
        return false;
    }

private:
    std::string path;
    bool mounted = false;
    std::string why;
};

} // namespace tintora::test
