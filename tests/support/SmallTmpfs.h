#pragma once
// A small tmpfs of our own, to see what a writer does when the disk is full. Mounting needs
// root: anywhere else Mounted() is false and Reason() says why, for a GTEST_SKIP (CI runs as
// root). Fill() takes every free byte with a filler file, so the next write that needs a
// new block fails with "No space left on device"; Unfill() gives the room back.

#include <QDir>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

namespace tintora::test {

class SmallTmpfs {
public:
    explicit SmallTmpfs(long bytes = 2 * 1024 * 1024) : dir(QDir::tempPath() + "/tintora-tmpfs-XXXXXX") {
        if (::geteuid() != 0) {
            reason = "mounting a small tmpfs needs root (this test runs as root in CI)";
            return;
        }
        if (!dir.isValid()) {
            reason = "no temporary folder for the mount point";
            return;
        }
        const std::string options = "size=" + std::to_string(bytes);
        if (::mount("tintora-test", Path().c_str(), "tmpfs", 0, options.c_str()) != 0) {
            reason = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
            return;
        }
        mounted = true;
    }
    ~SmallTmpfs() {
        if (mounted)
            ::umount2(Path().c_str(), MNT_DETACH);
    }
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool Mounted() const { return mounted; }
    const std::string& Reason() const { return reason; }
    std::string Path() const { return dir.path().toStdString(); }
    std::string File(const std::string& name) const { return Path() + "/" + name; }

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

    // The files in `folder` (below the mount) other than the filler.
    static std::vector<std::string> Entries(const std::string& folder) {
        std::vector<std::string> names;
        for (const QString& n : QDir(QString::fromStdString(folder)).entryList(QDir::Files | QDir::Hidden))
            if (n != kFiller)
                names.push_back(n.toStdString());
        return names;
    }

private:
    static constexpr const char* kFiller = "filler.bin";
    QTemporaryDir dir;
    bool mounted = false;
    std::string reason;
};

} // namespace tintora::test
