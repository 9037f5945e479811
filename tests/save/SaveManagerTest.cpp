/*
 * Drives SaveManager against real temporary folders and checks both the bytes on disk and the
 * strings each record receives. A test creates an AppContext on a data folder, registers FakeSave
 * records and calls Load; saving then happens directly or through the lifecycle notifications. Any
 * starting files are written before Load, because registration reads nothing. The later tests
 * cover damaged files, the .previous copy, failed writes and running without a data folder.
 */
#include "save/SaveManager.h"
#include "engine/core/AppContext.h"
#include "engine/core/AppLifecycle.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "support/FakeSave.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tintora;
using tintora::test::FakeSave;

namespace {

// A file that cannot be opened gives an empty string, so a missing file and an empty one look the
// same to callers. Checks that must tell them apart use FileUtil::Exists.
std::string ReadAll(const std::string& path) {
    QFile f(QString::fromStdString(path));
    f.open(QIODevice::ReadOnly);
    return f.readAll().toStdString();
}

void WriteAll(const std::string& path, const QByteArray& bytes) {
    // QFile does not create parent folders, and SaveFolder does not exist yet when a test seeds a
    // record before Load.
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath());
    QFile f(QString::fromStdString(path));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

// The folder belongs to the fixture, so it outlives the AppContext local to the test body and is
// removed only after that context is gone.
struct SaveFixture : ::testing::Test {
    QTemporaryDir dir;
    std::string Data() const { return dir.path().toStdString(); }
    std::string FileOf(const std::string& id) const { return Data() + "/SaveFolder/" + id; }
};

} // namespace

TEST_F(SaveFixture, FreshInstallCreatesFolderAndWritesOnlyChangedRecords) {
    AppContext ctx({.dataFolder = Data(), .logToStderr = false});
    auto changed = std::make_shared<FakeSave>();
    auto untouched = std::make_shared<FakeSave>();
    SaveManager::I().Registry("Changed", changed);
    SaveManager::I().Registry("Untouched", untouched);
    EXPECT_EQ(changed->SaveId(), "Changed");
    EXPECT_TRUE(changed->received.empty()) << "registration reads nothing";

    SaveManager::I().Load();
    EXPECT_EQ(SaveManager::I().SaveFolder(), Data() + "/SaveFolder");
    EXPECT_TRUE(QDir(QString::fromStdString(Data() + "/SaveFolder")).exists());
    // A record without a file is still called once, with an empty string, and counts as loaded
    // afterwards.
    EXPECT_EQ(changed->received, std::vector<std::string>{""});
    EXPECT_TRUE(changed->IsLoaded());
    EXPECT_TRUE(untouched->IsLoaded());

    changed->dirty = true;
    ctx.Lifecycle().NotifyPause(true);
    EXPECT_EQ(ReadAll(FileOf("Changed")), R"({"payload":"v"})");
    EXPECT_FALSE(FileUtil::Exists(FileOf("Untouched")));
    ctx.Lifecycle().NotifyPause(false);
    EXPECT_EQ(changed->writes, 2) << "going to the background and coming back both save";
    EXPECT_TRUE(changed->ShouldSave()) << "a write does not clear the dirty flag";
    // The dirty flag is still set from before, so the quit pass writes the new payload without the
    // flag being raised again.
    changed->payload = "quit";
    ctx.Lifecycle().NotifyQuit();
    EXPECT_EQ(ReadAll(FileOf("Changed")), R"({"payload":"quit"})");
}

// Registrations are not merged by id or by object: two entries mean the one file is delivered
// twice and a single Save call writes the record twice.
TEST_F(SaveFixture, RegisteringTwiceLoadsTwiceAndWritesTwice) {
    WriteAll(FileOf("Twice"), R"({"payload":"old"})");
    AppContext ctx({.dataFolder = Data(), .logToStderr = false});
    auto save = std::make_shared<FakeSave>();
    SaveManager::I().Registry("Twice", save);
    SaveManager::I().Registry("Twice", save);
    SaveManager::I().Load();
    EXPECT_EQ(save->received, (std::vector<std::string>{R"({"payload":"old"})", R"({"payload":"old"})"}));
    save->dirty = true;
    SaveManager::I().Save();
    EXPECT_EQ(save->writes, 2);
}

TEST_F(SaveFixture, DeletedFileBetweenRunsGivesFreshDefaults) {
    WriteAll(FileOf("Rec"), R"({"payload":"x"})");
    QFile::remove(QString::fromStdString(FileOf("Rec")));
    AppContext ctx({.dataFolder = Data(), .logToStderr = false});
    auto save = std::make_shared<FakeSave>();
    SaveManager::I().Registry("Rec", save);
    SaveManager::I().Load();
    EXPECT_EQ(save->received, std::vector<std::string>{""});
}

// The corpus of damaged record files: every file of tests/save/data/broken.
std::vector<std::pair<std::string, QByteArray>> BrokenCorpus() {
    std::vector<std::pair<std::string, QByteArray>> corpus;
    // SAVE_TEST_DATA has to be a string literal, since it is joined to the folder name by literal
    // concatenation. A missing folder gives an empty list, which the minimum size check in the
    // test then reports.
    const QDir folder(SAVE_TEST_DATA "/broken");
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        file.open(QIODevice::ReadOnly);
        corpus.emplace_back(name.toStdString(), file.readAll());
    }
    return corpus;
}

// Returns the content of the one file matching the pattern. With zero or several matches it
// returns a marker such as "<2 files set aside>", so the caller's comparison fails and shows the
// count.
QByteArray AsideBytes(const QString& folder, const QString& pattern) {
    const QStringList aside = QDir(folder).entryList({pattern});
    if (aside.size() != 1)
        return "<" + QByteArray::number(aside.size()) + " files set aside>";
    QFile kept(QDir(folder).filePath(aside[0]));
    kept.open(QIODevice::ReadOnly);
    return kept.readAll();
}

TEST_F(SaveFixture, DamagedFilesAreKeptAsideAndLoadAsFresh) {
    const auto corpus = BrokenCorpus();
    ASSERT_GE(corpus.size(), 8u);
    for (const auto& [name, bytes] : corpus) {
        SCOPED_TRACE(name);
        // Each damaged file gets its own folder and context; in a shared folder the files set
        // aside by earlier cases would match the same pattern and spoil the count of one.
        QTemporaryDir caseDir;
        const std::string data = caseDir.path().toStdString();
        const std::string file = data + "/SaveFolder/GameData";
        WriteAll(file, bytes);
        AppContext ctx({.dataFolder = data, .logToStderr = false});
        std::vector<std::string> errors;
        // Subscribed before Load, since the error expected below is logged while the record is
        // being read.
        ctx.Log().OnMessage.Subscribe([&errors](LogLevel level, const std::string& text) {
            if (level == LogLevel::Error)
                errors.push_back(text);
        });
        auto save = std::make_shared<FakeSave>();
        SaveManager::I().Registry("GameData", save);
        SaveManager::I().Load();
        EXPECT_EQ(save->received, std::vector<std::string>{""});
        EXPECT_TRUE(save->IsLoaded());
        EXPECT_EQ(SaveManager::I().SourceOf("GameData"), RecordSource::Lost);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("GameData"), std::string::npos) << errors[0];
        EXPECT_EQ(AsideBytes(caseDir.filePath("SaveFolder"), "GameData.broken-*"), bytes)
            << "the user's bytes are kept as they were";

        // The damaged file was moved away, so this save finds the name free and replaces nothing.
        // A .previous file at this point could only hold the damaged bytes.
        save->dirty = true;
        SaveManager::I().Save();
        EXPECT_EQ(ReadAll(file), R"({"payload":"v"})");
        EXPECT_FALSE(FileUtil::Exists(file + ".previous")) << "nothing good to keep yet";
    }
}

TEST_F(SaveFixture, EachSaveKeepsTheContentItReplacedAsTheLastGoodCopy) {
    WriteAll(FileOf("GameData"), R"({"payload":"loaded"})");
    AppContext ctx({.dataFolder = Data(), .logToStderr = false});
    auto save = std::make_shared<FakeSave>();
    SaveManager::I().Registry("GameData", save);
    SaveManager::I().Load();
    EXPECT_EQ(SaveManager::I().SourceOf("GameData"), RecordSource::File);
    const std::string previous = FileOf("GameData") + ".previous";
    save->dirty = true;
    struct Step {
        std::string payload;
        std::string previousAfter;
    };
    // Traced from the file holding "loaded": saving "one" moves "loaded" to the copy, and "two"
    // moves "one" there. The second "two" changes nothing, so the copy stays "one" instead of
    // becoming a duplicate of the current file. "three" then moves "two" into the copy.
    for (const Step& step : {Step{"one", R"({"payload":"loaded"})"}, Step{"two", R"({"payload":"one"})"},
                             Step{"two", R"({"payload":"one"})"}, Step{"three", R"({"payload":"two"})"}}) {
        SCOPED_TRACE(step.payload);
        save->payload = step.payload;
        ASSERT_TRUE(SaveManager::I().Save());
        EXPECT_EQ(ReadAll(FileOf("GameData")), R"({"payload":")" + step.payload + R"("})");
        EXPECT_EQ(ReadAll(previous), step.previousAfter) << "an unchanged save keeps the older copy";
    }
    // A write that fails leaves both files as they were: the copy moves only after a new file.
    QFile::remove(QString::fromStdString(FileOf("GameData")));
    // Creating a nested folder turns the record's path into a folder that is not empty, so the new
    // file cannot take its place.
    QDir().mkpath(QString::fromStdString(FileOf("GameData") + "/inside"));
    save->payload = "four";
    EXPECT_FALSE(SaveManager::I().Save());
    EXPECT_EQ(ReadAll(previous), R"({"payload":"two"})");
}

TEST_F(SaveFixture, ADamagedRecordLoadsItsLastGoodCopyAndBothDamagedLoadDefaults) {
    struct Case {
        const char* name;
        QByteArray previous; // empty: no last good copy
        RecordSource source;
        std::vector<std::string> received;
    };
    // The string and the object are never closed, as in a file cut off halfway, so this cannot
    // parse as JSON.
    const QByteArray damaged = R"({"payload":"torn)";
    // The record file is damaged in each case; only the copy varies. A readable copy is delivered
    // in its place with source Previous, while a damaged or absent copy leads to Lost and one
    // empty string.
    const std::vector<Case> cases = {
        {"good copy", R"({"payload":"good"})", RecordSource::Previous, {R"({"payload":"good"})"}},
        {"damaged copy", R"([{"payload")", RecordSource::Lost, {""}},
        {"no copy", {}, RecordSource::Lost, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir caseDir;
        const QString folder = caseDir.filePath("SaveFolder");
        const std::string file = folder.toStdString() + "/GameData";
        WriteAll(file, damaged);
        // An empty array means the copy is not created at all, which differs from a copy of zero
        // bytes.
        if (!c.previous.isEmpty())
            WriteAll(file + ".previous", c.previous);
        AppContext ctx({.dataFolder = caseDir.path().toStdString(), .logToStderr = false});
        int errors = 0;
        // The comparison yields 0 or 1, so the sum counts messages of level Error and ignores the
        // others.
        ctx.Log().OnMessage.Subscribe(
            [&errors](LogLevel level, const std::string&) { errors += level == LogLevel::Error; });
        auto save = std::make_shared<FakeSave>();
        SaveManager::I().Registry("GameData", save);
        SaveManager::I().Load();
        EXPECT_EQ(save->received, c.received);
        EXPECT_EQ(SaveManager::I().SourceOf("GameData"), c.source);
        // Holds for the case with two damaged files as well: both are covered by a single message.
        EXPECT_EQ(errors, 1) << "one line tells the whole story";
        // The pattern does not match names starting with GameData.previous, so a damaged copy set
        // aside in the same folder is not counted here.
        EXPECT_EQ(AsideBytes(folder, "GameData.broken-*"), damaged);
        if (c.source == RecordSource::Previous) {
            EXPECT_EQ(ReadAll(file + ".previous"), c.previous.toStdString()) << "the good copy stays";
        } else if (!c.previous.isEmpty()) {
            EXPECT_EQ(AsideBytes(folder, "GameData.previous.broken-*"), c.previous) << "kept aside too";
        }
        // The first save writes the record; the good copy, if any, stays the copy.
        save->dirty = true;
        ASSERT_TRUE(SaveManager::I().Save());
        EXPECT_EQ(ReadAll(file), R"({"payload":"v"})");
        // In the Previous case the damaged record was already moved away, so the write replaces
        // nothing and leaves the copy alone. In the other cases no copy remains, and ReadAll gives
        // an empty string for the missing file.
        EXPECT_EQ(ReadAll(file + ".previous"),
                  c.source == RecordSource::Previous ? c.previous.toStdString() : std::string());
    }
}

// Records are written in the order of registration, and the first failure stops the pass: First is
// on disk, Blocked fails and Last is not reached.
TEST_F(SaveFixture, FailedWriteEndsThePassAtThatRecord) {
    AppContext ctx({.dataFolder = Data(), .logToStderr = false});
    auto first = std::make_shared<FakeSave>();
    auto blocked = std::make_shared<FakeSave>();
    auto last = std::make_shared<FakeSave>();
    for (auto* s : {first.get(), blocked.get(), last.get()})
        s->dirty = true;
    SaveManager::I().Registry("First", first);
    SaveManager::I().Registry("Blocked", blocked);
    SaveManager::I().Registry("Last", last);
    // Load runs before the blocking folder is made, so it sees a plain missing file and only the
    // save meets the obstacle.
    SaveManager::I().Load();
    // A folder where the file should be: the rename over it fails.
    QDir().mkpath(QString::fromStdString(FileOf("Blocked") + "/inside"));
    SaveManager::I().Save();
    EXPECT_TRUE(FileUtil::Exists(FileOf("First")));
    EXPECT_FALSE(FileUtil::Exists(FileOf("Last")));
    QDir(QString::fromStdString(FileOf("Blocked"))).removeRecursively();
    // The records are still dirty, so a new pass starts again from the first one and now gets
    // through to Last.
    SaveManager::I().Save();
    EXPECT_TRUE(FileUtil::Exists(FileOf("Last")));
}

TEST(SaveManager, WithoutDataFolderNothingIsReadOrWritten) {
    QTemporaryDir cwd;
    const QString old = QDir::currentPath();
    // With no data folder, a stray relative path would resolve against the working directory, so
    // that is pointed at an empty folder where such a file would show up.
    QDir::setCurrent(cwd.path());
    {
        AppContext ctx({.logToStderr = false});
        auto save = std::make_shared<FakeSave>();
        // Marked dirty so that zero writes can only come from the missing data folder, not from a
        // record with nothing to save.
        save->dirty = true;
        SaveManager::I().Registry("GameData", save);
        SaveManager::I().Load();
        EXPECT_EQ(save->received, std::vector<std::string>{""});
        ctx.Lifecycle().NotifyPause(true);
        EXPECT_EQ(save->writes, 0);
    }
    // Checked after the context's scope has closed, so files written during its destruction are
    // caught too.
    EXPECT_TRUE(QDir(cwd.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    // The old directory is restored before cwd is destroyed, because some platforms refuse to
    // delete the current directory.
    QDir::setCurrent(old);
}

TEST(SaveManager, ForgetsRecordsThatNoLongerExist) {
    QTemporaryDir dir;
    AppContext ctx({.dataFolder = dir.path().toStdString(), .logToStderr = false});
    auto gone = std::make_shared<FakeSave>();
    SaveManager::I().Registry("Gone", gone);
    // The test gives up its own reference between registration and Load, so neither pass may count
    // on the caller keeping the record alive.
    gone.reset();
    SaveManager::I().Load();
    SaveManager::I().Save();
    EXPECT_FALSE(FileUtil::Exists(dir.path().toStdString() + "/SaveFolder/Gone"));
}
