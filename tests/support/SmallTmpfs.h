#pragma once
// SmallTmpfs: a tiny tmpfs of our own, for tests of what the app does when a storage is full
// or read-only. Mounted on a fresh temporary folder, or on a folder the code under test
// writes into (made when missing); not on a folder where files stay open for writing (a
// log), since such a mount cannot become read-only. Mounting needs root (as on the project's
// machines and CI): anywhere else Mounted() is false and Why() says why, for a GTEST_SKIP.
// Fill() takes every free byte with a filler file, so the next write that needs a new block
// fails with "No space left on device"; Unfill() gives the room back. Unmounted when
// destroyed.

#include <QDir>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/mount.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace tintora::test {

class SmallTmpfs {
public:
    // On a fresh temporary folder.
    explicit SmallTmpfs(long bytes = 2 * 1024 * 1024)
        : temporary(std::make_unique<QTemporaryDir>(QDir::tempPath() + "/tintora-tmpfs-XXXXXX")) {
        if (!temporary->isValid()) {
            why = "no temporary folder for the mount point";
            return;
        }
        path = temporary->path().toStdString();
        Mount(std::to_string(bytes));
    }
    // On `mountPoint`, `size` as tmpfs takes it ("1m").
    SmallTmpfs(std::string mountPoint, const std::string& size) : path(std::move(mountPoint)) {
        QDir().mkpath(QString::fromStdString(path));
        Mount(size);
    }
    ~SmallTmpfs() {
        if (mounted)
            ::umount2(path.c_str(), MNT_DETACH);
    }
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool Mounted() const { return mounted; }
    const std::string& Why() const { return why; }
    const std::string& Path() const { return path; }
    std::string File(const std::string& name) const { return path + "/" + name; }

    // True when the disk is full afterwards.
    bool Fill() {
        const int fd = ::open(File(kFiller).c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (fd < 0)
            return false;
        const std::vector<char> block(64 * 1024, 0);
        for (std::size_t size = block.size(); size > 0;) {
            if (::write(fd, block.data(), size) < 0) {
                if (errno != ENOSPC)
                    break;
                size /= 2; // the last pages, down to a single byte
            }
        }
        const bool full = ::write(fd, block.data(), 1) < 0 && errno == ENOSPC;
        ::close(fd);
        return full;
    }
    void Unfill() { ::unlink(File(kFiller).c_str()); }

    // Makes the mount read-only; false (with Why) when that failed.
    bool MakeReadOnly() {
        if (::mount("tmpfs", path.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0)
            return true;
        why = std::string("cannot remount read-only: ") + std::strerror(errno);
        return false;
    }

    // The files in `folder` (below the mount) other than the filler.
    static std::vector<std::string> Entries(const std::string& folder) {
        std::vector<std::string> names;
        for (const QString& n : QDir(QString::fromStdString(folder)).entryList(QDir::Files | QDir::Hidden))
            if (n != kFiller)
                names.push_back(n.toStdString());
        return names;
    }

private:
    void Mount(const std::string& size) {
        if (::geteuid() != 0) {
            why = "mounting a small tmpfs needs root (this test runs as root in CI)";
            return;
        }
        const std::string options = "size=" + size;
        if (::mount("tintora-test", path.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            why = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
            return;
        }
        mounted = true;
    }

    static constexpr const char* kFiller = "filler.bin";
    std::unique_ptr<QTemporaryDir> temporary;
    std::string path;
    bool mounted = false;
    std::string why;
};

} // namespace tintora::test
