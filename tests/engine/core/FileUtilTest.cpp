#include "engine/core/FileUtil.h"
#include "engine/core/AppContext.h"
#include "support/SmallTmpfs.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QFile>

#include <future>
#include <thread>
#include <unistd.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tintora;

namespace {
QByteArray Bytes(int size, char fill) {
    return QByteArray(size, fill);
}

QByteArray Read(const std::string& path) {
    QByteArray bytes;
    FileUtil::ReadFile(path, bytes);
    return bytes;
}

// A process id that is certainly not running: a child that has already been reaped.
long DeadProcessId() {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}
} // namespace

// Qt's buffered writer reported success for files under its 16 KiB buffer and left them
// empty or cut; every size must fail, say why, and keep the old file.
TEST(FileUtil, AWriteOnAFullDiskFailsAndKeepsTheOldFileWhole) {
    test::SmallTmpfs disk;
    if (!disk.Mounted())
        GTEST_SKIP() << disk.Why();
    AppContext ctx({.logToStderr = false});
    for (const int size : {10, 4096, 6696, 16 * 1024 - 1, 40 * 1024}) {
        SCOPED_TRACE(size);
        const std::string path = disk.File("record");
        const QByteArray old = Bytes(size, 'o');
        ASSERT_TRUE(FileUtil::WriteFileAtomically(path, old));
        ASSERT_TRUE(disk.Fill());
        std::string error;
        EXPECT_FALSE(FileUtil::WriteFileAtomically(path, Bytes(size + 1, 'n'), &error));
        EXPECT_EQ(error, "No space left on device");
        EXPECT_EQ(Read(path), old);
        EXPECT_EQ(test::SmallTmpfs::Entries(disk.Path()), std::vector<std::string>{"record"});
        disk.Unfill();
        EXPECT_TRUE(FileUtil::WriteFileAtomically(path, Bytes(size + 1, 'n'), &error)) << error;
        EXPECT_EQ(Read(path), Bytes(size + 1, 'n'));
    }
}

TEST(FileUtil, AWriteKeepsTheOldFilesModeAndLeavesNoTemporary) {
    test::TempDir dir;
    const std::string path = dir.File("sub/Preferences.json");
    ASSERT_TRUE(FileUtil::WriteFileAtomically(path, "one"));
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(FileUtil::WriteFileAtomically(path, "two"));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(Read(path), "two");
    EXPECT_EQ(QDir(QString::fromStdString(dir.File("sub"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{"Preferences.json"});
    std::string error;
    EXPECT_FALSE(FileUtil::WriteFileAtomically(dir.File("sub"), "x", &error)) << "a folder is not replaced";
    EXPECT_FALSE(error.empty());
}

TEST(FileUtil, RecognisesOnlyItsOwnTemporaryNames) {
    const struct {
        const char* name;
        bool temporary;
    } cases[] = {
        {"GameData.atomic-write-4242-aB3xYz", true},
        {"cat.png.atomic-write-1-000000", true},
        {"GameData", false},
        {"GameData.aB3xYz", false}, // what another writer might leave: not ours to judge
        {"GameData.broken-20260101-101010-000", false},
        {".atomic-write-4242-aB3xYz", false},
        {"GameData.atomic-write-4242-aB3xY", false},
        {"GameData.atomic-write-4242-aB3xYzz", false},
        {"GameData.atomic-write--aB3xYz", false},
        {"GameData.atomic-write-42x2-aB3xYz", false},
        {"GameData.atomic-write-4242-aB3x.z", false},
        {"notes.atomic-write-4242-aB3xYz.txt", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileUtil::IsTemporaryName(c.name), c.temporary) << c.name;
}

TEST(FileUtil, AThreadWhoseIdMatchesAWritersIsNoLiveWriter) {
    // A killed writer's number may come back as a thread of another program; that thread
    // must not keep the leftover for ever. A thread of this test stands in for it.
    test::TempDir dir;
    AppContext ctx({.logToStderr = false});
    std::promise<long> tid;
    std::promise<void> done;
    std::thread thread([&] {
        tid.set_value(static_cast<long>(::gettid()));
        done.get_future().wait();
    });
    const std::string name = "GameData.atomic-write-" + std::to_string(tid.get_future().get()) + "-aB3xYz";
    ASSERT_TRUE(FileUtil::WriteFileAtomically(dir.File(name), "x"));
    EXPECT_EQ(FileUtil::RemoveLeftoverTemporaries(dir.Path()), std::vector<std::string>{dir.File(name)});
    done.set_value();
    thread.join();
}

TEST(FileUtil, AKilledWriterNotYetReapedIsNoLiveWriter) {
    // A writer killed just before the app starts may still be a zombie then (its reaper is
    // slow); its leftover must go at that start.
    test::TempDir dir;
    AppContext ctx({.logToStderr = false});
    const pid_t zombie = ::fork();
    if (zombie == 0)
        ::_exit(0);
    // Until it is reaped below, the child stays a zombie; wait until it has become one.
    siginfo_t info{};
    ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(zombie), &info, WEXITED | WNOWAIT), 0);
    const std::string name = "GameData.atomic-write-" + std::to_string(zombie) + "-aB3xYz";
    ASSERT_TRUE(FileUtil::WriteFileAtomically(dir.File(name), "x"));
    EXPECT_EQ(FileUtil::RemoveLeftoverTemporaries(dir.Path()), std::vector<std::string>{dir.File(name)});
    ::waitpid(zombie, nullptr, 0);
}

TEST(FileUtil, LeftoversOfEndedWritersAreRemovedAndNothingElse) {
    test::TempDir dir;
    AppContext ctx({.logToStderr = false});
    const std::string dead = std::to_string(DeadProcessId());
    const std::string own = std::to_string(::getpid());
    const std::vector<std::string> leftovers = {"GameData.atomic-write-" + dead + "-aB3xYz",
                                                "cat.png.atomic-write-" + own + "-Q1w2E3"};
    const std::vector<std::string> kept = {"GameData", "GameData.aB3xYz",
                                           "GameData.broken-20260101-101010-000",
                                           "Sky.atomic-write-1-aB3xYz" /* pid 1 is always running */};
    for (const auto& name : leftovers)
        ASSERT_TRUE(FileUtil::WriteFileAtomically(dir.File(name), "x"));
    for (const auto& name : kept)
        ASSERT_TRUE(FileUtil::WriteFileAtomically(dir.File(name), "x"));
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dir.File("Drawing"))));
    ASSERT_TRUE(
        FileUtil::WriteFileAtomically(dir.File("Drawing/a.png.atomic-write-" + dead + "-aB3xYz"), "x"));

    std::vector<std::string> removed = FileUtil::RemoveLeftoverTemporaries(dir.Path());
    std::sort(removed.begin(), removed.end());
    EXPECT_EQ(removed, (std::vector<std::string>{dir.File(leftovers[0]), dir.File(leftovers[1])}));
    for (const auto& name : kept)
        EXPECT_TRUE(FileUtil::Exists(dir.File(name))) << name;
    EXPECT_TRUE(FileUtil::Exists(dir.File("Drawing/a.png.atomic-write-" + dead + "-aB3xYz")))
        << "only the folder named, not below it";
    EXPECT_TRUE(FileUtil::RemoveLeftoverTemporaries(dir.File("missing")).empty());
}
