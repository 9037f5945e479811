// A child process saves the record in a loop and is killed with SIGKILL at points of its cycle
// the test picks from a seeded sequence (after it said it changes the record, is about to save,
// or has saved), so the kills land while the record changes, mid-write and between writes
// without any timing. After every kill the file must hold one whole generation of the record,
// never a torn or mixed one, and never one older than the last save the writer reported.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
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

// The writer's report of where it is: "change G", "save G" or "saved G".
struct Report {
    std::string phase;
    long generation = 0;
};

// The writer process and the read end of its standard output.
class Writer {
public:
    Writer(const std::string& dataDir, const std::string& resources) {
        int fds[2];
        if (pipe(fds) != 0)
            return;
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
        out = fds[0];
    }
    ~Writer() {
        Kill();
        if (out >= 0)
            close(out);
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // The next report; false when none came within 20 seconds or the writer ended.
    bool Next(Report& report) {
        for (;;) {
            if (const auto end = pending.find('\n'); end != std::string::npos) {
                const std::string line = pending.substr(0, end);
                pending.erase(0, end + 1);
                const auto space = line.find(' ');
                if (space == std::string::npos)
                    return false;
                report = {line.substr(0, space), std::stol(line.substr(space + 1))};
                return true;
            }
            pollfd p{out, POLLIN, 0};
            char buffer[256];
            if (poll(&p, 1, 20000) != 1)
                return false;
            const ssize_t n = read(out, buffer, sizeof buffer);
            if (n <= 0)
                return false;
            pending.append(buffer, static_cast<std::size_t>(n));
        }
    }

    // SIGKILL, then the exit status; true when the writer died of the signal.
    bool Kill() {
        if (pid <= 0)
            return false;
        ::kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        pid = -1;
        return WIFSIGNALED(status);
    }

private:
    pid_t pid = -1;
    int out = -1;
    std::string pending;
};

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

    // Where each kill lands: after the n-th report of one phase of this run's cycles.
    const char* const phases[] = {"change", "save", "saved"};
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> phaseOf(0, 2);
    std::uniform_int_distribution<int> cycles(1, 4);
    long previous = 0;
    int landed[3] = {};
    for (int kill = 0; kill < kKills; ++kill) {
        const int phase = phaseOf(random);
        const int count = cycles(random);
        long reportedSaved = 0;
        int seen = 0;
        Writer writer(dataDir, resources);
        while (seen < count) {
            Report report;
            ASSERT_TRUE(writer.Next(report)) << "the writer stopped reporting, kill " << kill;
            if (report.phase == "saved")
                reportedSaved = report.generation;
            seen += report.phase == phases[phase] ? 1 : 0;
        }
        ASSERT_TRUE(writer.Kill()) << "the writer ended by itself";
        ++landed[phase];
        const long generation = CheckedGeneration(file);
        if (generation == -1 && previous == 0 && reportedSaved == 0)
            continue; // killed before the first save there ever was: no file yet is right
        ASSERT_GT(generation, 0) << "torn or mixed record after kill " << kill << " (after \""
                                 << phases[phase] << "\", code " << generation << ")";
        ASSERT_GE(generation, reportedSaved) << "a save the writer reported was lost, kill " << kill;
        // Each cycle up to the chosen report began after the previous one was saved.
        ASSERT_GE(generation, previous + count - (phase == 2 ? 0 : 1))
            << "an older record than the saves of this run, kill " << kill;
        previous = generation;
    }
    for (int phase = 0; phase < 3; ++phase)
        EXPECT_GT(landed[phase], kKills / 5) << "kills after \"" << phases[phase] << "\"";
    const QStringList aside = QDir(QString::fromStdString(dataDir + "/SaveFolder")).entryList({"*.broken-*"});
    EXPECT_TRUE(aside.isEmpty()) << "no run found a damaged file: " << aside.join(", ").toStdString();
}
