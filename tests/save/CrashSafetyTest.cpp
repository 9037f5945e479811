// A child process saves the record in a loop and is killed with SIGKILL at random moments;
// after every kill the file must hold one whole generation of the record, never a torn or
// mixed one, and never an older one than before.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kKills = 220;
constexpr int kPictures = 400;

// Starts the writer with its stdout on a pipe; false when it did not report ready in time.
bool StartWriter(const std::string& dataDir, const std::string& resources, pid_t& pid) {
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        execl(SAVE_CRASH_WRITER, SAVE_CRASH_WRITER, dataDir.c_str(), resources.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    pollfd p{fds[0], POLLIN, 0};
    char buffer[16] = {};
    const bool ready = poll(&p, 1, 20000) == 1 && read(fds[0], buffer, sizeof buffer - 1) > 0 &&
                       std::strncmp(buffer, "ready", 5) == 0;
    close(fds[0]);
    return ready;
}

// The generation the file holds, checking that every part of the record belongs to it.
long CheckedGeneration(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    const auto doc = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        return -2;
    const long generation = std::stol(doc.at("currentColorPackId").get<std::string>());
    const auto& keys = doc.at("textureSaveInfos").at("_keys");
    const auto& values = doc.at("textureSaveInfos").at("_values");
    if (keys.size() != kPictures || values.size() != kPictures)
        return -3;
    for (int i = 0; i < kPictures; ++i) {
        if (keys[i] != "picture-" + std::to_string(i) ||
            values[i].at("isPainted").get<bool>() != ((i + generation) % 2 == 0))
            return -4;
    }
    if (doc.at("recentPack").at("colors").size() != 10)
        return -5;
    return generation;
}

} // namespace

TEST(CrashSafety, KilledWriterLeavesOldOrNewRecordNeverATornOne) {
    QTemporaryDir dir;
    const std::string dataDir = dir.filePath("data").toStdString();
    const std::string resources = dir.filePath("res").toStdString();
    // A one-palette asset keeps the writer's start-up short.
    QDir().mkpath(dir.filePath("res/Configs"));
    QFile asset(dir.filePath("res/Configs/ColorPackList.json"));
    ASSERT_TRUE(asset.open(QIODevice::WriteOnly));
    asset.write(
        R"({"colorPacks":[{"packId":"Basic","type":1,"name":"Basic","colors":[{"color":"#E53935"}]}]})");
    asset.close();
    const std::string file = dataDir + "/SaveFolder/GameData";

    // The save period on this machine, so that kill moments spread over whole save cycles:
    // mid-write, between writes and while the record changes.
    pid_t probe = -1;
    ASSERT_TRUE(StartWriter(dataDir, resources, probe));
    usleep(300000);
    ::kill(probe, SIGKILL);
    waitpid(probe, nullptr, 0);
    const long probed = CheckedGeneration(file);
    ASSERT_GT(probed, 0);
    const int periodMicros = std::max(200, static_cast<int>(300000 / probed));

    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> delayMicros(0, 3 * periodMicros);
    long previous = probed;
    int advanced = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        pid_t pid = -1;
        ASSERT_TRUE(StartWriter(dataDir, resources, pid)) << "writer did not start, kill " << kill;
        usleep(static_cast<useconds_t>(delayMicros(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself";
        const long generation = CheckedGeneration(file);
        ASSERT_GT(generation, 0) << "torn or mixed record after kill " << kill << " (code " << generation
                                 << ")";
        ASSERT_GE(generation, previous + 1) << "the first save of a run is never lost";
        advanced += generation > previous + 1 ? 1 : 0;
        previous = generation;
    }
    EXPECT_GT(advanced, kKills / 5) << "kills should land across several saves (period " << periodMicros
                                    << " us)";
    const QStringList aside = QDir(QString::fromStdString(dataDir + "/SaveFolder")).entryList({"*.broken-*"});
    EXPECT_TRUE(aside.isEmpty()) << "no run found a damaged file: " << aside.join(", ").toStdString();
}
