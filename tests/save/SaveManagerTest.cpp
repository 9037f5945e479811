#include "save/SaveManager.h"
#include "engine/core/AppContext.h"
#include "engine/core/AppLifecycle.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tintora;

namespace {

class FakeSave : public ISave {
public:
    std::vector<std::string> received;
    int writes = 0;
    std::string payload = "v";
    bool dirty = false;

    void Registry() override {}
    nlohmann::ordered_json GetData() override {
        ++writes;
        return {{"payload", payload}};
    }
    void SetData(const std::string& jsonData) override { received.push_back(jsonData); }
    bool ShouldSave() const override { return dirty; }
    void SetShouldSave(bool value) override { dirty = value; }
    bool IsLoaded() const override { return loaded; }
    void SetIsLoaded(bool value) override { loaded = value; }
    const std::string& SaveId() const override { return id; }
    void SetSaveId(std::string value) override { id = std::move(value); }

private:
    bool loaded = false;
    std::string id;
};

std::string ReadAll(const std::string& path) {
    QFile f(QString::fromStdString(path));
    f.open(QIODevice::ReadOnly);
    return f.readAll().toStdString();
}

void WriteAll(const std::string& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath());
    QFile f(QString::fromStdString(path));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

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
    changed->payload = "quit";
    ctx.Lifecycle().NotifyQuit();
    EXPECT_EQ(ReadAll(FileOf("Changed")), R"({"payload":"quit"})");
}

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

TEST_F(SaveFixture, DamagedFilesAreKeptAsideAndLoadAsFresh) {
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"empty", QByteArray()},
        {"blank", QByteArray(" \n\t")},
        {"truncated", QByteArray(R"({"payload":"v","list":[1,2)")},
        {"binary", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        {"not an object", QByteArray("[1,2,3]")},
        {"bad utf-8", QByteArray("{\"payload\":\"\xff\xfe\"}")},
        {"trailing garbage", QByteArray(R"({"payload":"v"}}})")},
        {"huge number", QByteArray(R"({"payload":1e999})")},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        QTemporaryDir caseDir;
        const std::string data = caseDir.path().toStdString();
        const std::string file = data + "/SaveFolder/GameData";
        WriteAll(file, bytes);
        AppContext ctx({.dataFolder = data, .logToStderr = false});
        std::vector<std::string> errors;
        ctx.Log().OnMessage.Subscribe([&errors](LogLevel level, const std::string& text) {
            if (level == LogLevel::Error)
                errors.push_back(text);
        });
        auto save = std::make_shared<FakeSave>();
        SaveManager::I().Registry("GameData", save);
        SaveManager::I().Load();
        EXPECT_EQ(save->received, std::vector<std::string>{""});
        EXPECT_TRUE(save->IsLoaded());
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("GameData"), std::string::npos) << errors[0];

        const QStringList aside = QDir(caseDir.filePath("SaveFolder")).entryList({"GameData.broken-*"});
        ASSERT_EQ(aside.size(), 1);
        QFile kept(caseDir.filePath("SaveFolder/" + aside[0]));
        kept.open(QIODevice::ReadOnly);
        EXPECT_EQ(kept.readAll(), bytes) << "the user's bytes are kept as they were";

        save->dirty = true;
        SaveManager::I().Save();
        EXPECT_EQ(ReadAll(file), R"({"payload":"v"})");
    }
}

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
    SaveManager::I().Load();
    // A folder where the file should be: the rename over it fails.
    QDir().mkpath(QString::fromStdString(FileOf("Blocked") + "/inside"));
    SaveManager::I().Save();
    EXPECT_TRUE(FileUtil::Exists(FileOf("First")));
    EXPECT_FALSE(FileUtil::Exists(FileOf("Last")));
    QDir(QString::fromStdString(FileOf("Blocked"))).removeRecursively();
    SaveManager::I().Save();
    EXPECT_TRUE(FileUtil::Exists(FileOf("Last")));
}

TEST(SaveManager, WithoutDataFolderNothingIsReadOrWritten) {
    QTemporaryDir cwd;
    const QString old = QDir::currentPath();
    QDir::setCurrent(cwd.path());
    {
        AppContext ctx({.logToStderr = false});
        auto save = std::make_shared<FakeSave>();
        save->dirty = true;
        SaveManager::I().Registry("GameData", save);
        SaveManager::I().Load();
        EXPECT_EQ(save->received, std::vector<std::string>{""});
        ctx.Lifecycle().NotifyPause(true);
        EXPECT_EQ(save->writes, 0);
    }
    EXPECT_TRUE(QDir(cwd.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    QDir::setCurrent(old);
}

TEST(SaveManager, ForgetsRecordsThatNoLongerExist) {
    QTemporaryDir dir;
    AppContext ctx({.dataFolder = dir.path().toStdString(), .logToStderr = false});
    auto gone = std::make_shared<FakeSave>();
    SaveManager::I().Registry("Gone", gone);
    gone.reset();
    SaveManager::I().Load();
    SaveManager::I().Save();
    EXPECT_FALSE(FileUtil::Exists(dir.path().toStdString() + "/SaveFolder/Gone"));
}
