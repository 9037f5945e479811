// Every file the app writes, written again on a full disk: the write fails, the failure is
// logged (or answered) with the system's reason, and the file the user had stays byte for
// byte as it was, with no temporary file beside it.

#include "catalogue/TextureConfigItem.h"
#include "engine/core/AppContext.h"
#include "engine/core/FileUtil.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/platform/DesktopGallerySaver.h"
#include "engine/platform/LocalAnalyticsService.h"
#include "engine/platform/PersistentNotificationService.h"
#include "painting/CaptureManager.h"
#include "painting/LevelManager.h"
#include "painting/PaintingScene.h"
#include "save/GameData.h"
#include "save/SaveManager.h"
#include "services/notifications/ReminderDelivery.h"
#include "support/SmallTmpfs.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <functional>

using namespace tintora;

namespace {
constexpr const char* kFull = "No space left on device";

QByteArray Read(const std::string& path) {
    QByteArray bytes;
    FileUtil::ReadFile(path, bytes);
    return bytes;
}

class FullDisk : public ::testing::Test {
protected:
    void SetUp() override {
        if (!disk.Mounted())
            GTEST_SKIP() << disk.Why();
        context =
            std::make_unique<AppContext>(AppContextOptions{.dataFolder = disk.Path(), .logToStderr = false});
        context->Log().OnMessage.Subscribe(
            [this](LogLevel, const std::string& text) { said.push_back(text); });
    }

    std::string Data(const std::string& name) const { return disk.File(name); }

    bool SaidFull() const {
        for (const auto& text : said)
            if (text.find(kFull) != std::string::npos)
                return true;
        return false;
    }

    // `write(1)` on a disk with room, then `write(2)` on a full one: the second must leave
    // the first's bytes and say why it failed.
    void ExpectRefusedAndWhole(const std::string& path, const std::function<void(int)>& write) {
        write(1);
        const QByteArray before = Read(path);
        ASSERT_FALSE(before.isEmpty()) << path << " was not written on a disk with room";
        ASSERT_TRUE(disk.Fill());
        said.clear();
        write(2);
        EXPECT_EQ(Read(path), before) << path;
        EXPECT_TRUE(SaidFull()) << path << ": the failure was not told with its reason";
        const std::string folder = QFileInfo(QString::fromStdString(path)).absolutePath().toStdString();
        for (const auto& name : test::SmallTmpfs::Entries(folder))
            EXPECT_FALSE(FileUtil::IsTemporaryName(name)) << name << " left beside " << path;
        disk.Unfill();
    }

    test::SmallTmpfs disk{4 * 1024 * 1024};
    std::unique_ptr<AppContext> context;
    std::vector<std::string> said;
};

std::shared_ptr<TextureConfigItem> RingPicture(const std::string& name) {
    auto tex = Texture2D::Create(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            tex->SetPixel32(x, y, Color32(0, 0, 0, (x / 8 + y / 8) % 2 ? 255 : 0));
    auto p = std::make_shared<TextureConfigItem>();
    p->textureName = name;
    p->outlineSprite = Sprite::Create(tex, {0, 0, 64, 64}, {0.5f, 0.5f});
    return p;
}
} // namespace

TEST_F(FullDisk, TheSavedRecord) {
    GameData::I().Registry();
    SaveManager::I().Load();
    ExpectRefusedAndWhole(Data("SaveFolder/GameData"), [](int generation) {
        GameData::I().SetCurrentColorPackId("pack-" + std::to_string(generation));
        SaveManager::I().Save();
    });
}

TEST_F(FullDisk, PreferencesAndTheReminderSchedule) {
    ExpectRefusedAndWhole(Data("Preferences.json"),
                          [this](int generation) { context->Prefs().SetInt("IsSoundOn", generation); });
    PersistentNotificationService schedule(ReminderSchedulePath(disk.Path()));
    schedule.RegisterChannel({.id = "Tintora"});
    ExpectRefusedAndWhole(schedule.FilePath(), [&](int generation) {
        LocalNotification n;
        n.channelId = "Tintora";
        n.text = "reminder " + std::to_string(generation);
        n.fireTime = NaiveLocal(QDate(2026, 6, 10), QTime(12, 0));
        schedule.Schedule(n);
    });
    EXPECT_NE(schedule.WriteError().find(kFull), std::string::npos);
}

// A line that fits in the slack of the log's last block is written; a longer one must not
// leave half of itself behind.
TEST_F(FullDisk, TheAnalyticsLogAndTheAppLog) {
    LocalAnalyticsService analytics(Data("analytics.jsonl"));
    ExpectRefusedAndWhole(Data("analytics.jsonl"), [&](int generation) {
        analytics.LogEvent("open_game", {{"padding", std::string(3 * 4096, char('0' + generation))}});
    });
    Logger log;
    ASSERT_TRUE(log.OpenFile(Data("logs/tintora.log")));
    said.clear();
    log.Write(LogLevel::Info, "started");
    const QByteArray before = Read(Data("logs/tintora.log"));
    ASSERT_TRUE(disk.Fill());
    testing::internal::CaptureStderr();
    log.Write(LogLevel::Info, std::string(3 * 4096, 'x'));
    const std::string stderrText = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Read(Data("logs/tintora.log")), before);
    EXPECT_NE(stderrText.find(kFull), std::string::npos) << "the log cannot log its own failure: stderr does";
    disk.Unfill();
}

TEST_F(FullDisk, AGalleryPicture) {
    DesktopGallerySaver gallery(Data("Pictures"), "Tintora");
    gallery.RequestPermission();
    std::vector<GallerySaveResult> answers;
    ExpectRefusedAndWhole(Data("Pictures/Tintora/pic_1.jpg"), [&](int generation) {
        gallery.SaveImage(QByteArray(5000, char(generation)), "Tintora", "pic_1.jpg",
                          [&](const GallerySaveResult& r) { answers.push_back(r); });
        context->Loop().StepFrames(1);
    });
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(answers[0].saved);
    EXPECT_FALSE(answers[1].saved);
    EXPECT_EQ(answers[1].detail, kFull) << "the screen tells the user this";
}

TEST_F(FullDisk, APaintingAndTheCapture) {
    PaintingScene scene = PaintingScene::Build({.defaultBrush = true});
    context->Loop().StepFrames(1);
    scene.levelManager->textureConfigItem = RingPicture("ring");
    scene.levelManager->LoadLevel();
    context->Loop().StepFrames(1);
    auto paint = [&](int generation) {
        scene.paintableTexture->SetInitialColor(generation == 1 ? Color::Red() : Color::Black());
        scene.paintableTexture->Clear();
    };
    ExpectRefusedAndWhole(Data("Drawing/ring.png"), [&](int generation) {
        paint(generation);
        // The first save must work and the second is refused: both are judged by the file.
        const bool saved = scene.levelManager->SaveTexture() == PaintingSaveError::None;
        EXPECT_EQ(saved, generation == 1);
    });
    // The capture shows the painting as last saved, and the second save cannot happen on
    // the full disk: what is checked is that the capture is not emptied or cut.
    ExpectRefusedAndWhole(Data("capture.png"), [&](int) { CaptureManager::I().TestCapture(); });
}
