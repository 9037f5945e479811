// Start-up: the loading screen's eight seconds, the start callback on a first and a later
// run, saving before the process ends, the works brought back from the paintings on disk,
// and the sound switch read from the preferences.

#include "ScreensFixture.h"

#include "engine/core/AppLifecycle.h"
#include "engine/core/Preferences.h"
#include "engine/platform/InMemoryAdNetwork.h"
#include "engine/platform/InMemoryAnalyticsService.h"
#include "engine/platform/InMemoryRemoteSettingsService.h"
#include "engine/platform/InMemoryScreenSaverInhibitor.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/TextLabel.h"
#include "painting/PaintingScene.h"
#include "save/SaveManager.h"
#include "screens/saving/NoticePopup.h"
#include "screens/startup/GameManager.h"
#include "screens/startup/StartLoadingMenu.h"
#include "services/ads/AdsSDK.h"
#include "services/ads/AdsServices.h"
#include "services/ads/AdsSystem.h"
#include "services/analytics/AnalyticsServices.h"
#include "support/FakeSave.h"

#include <QDateTime>
#include <nlohmann/json.hpp>

using namespace tintora;
using namespace tintora::test;

namespace {

// Runs the app's start against in-memory outside services and a data folder that a test fills
// beforehand. A test writes the record and paintings it wants found, calls BuildScene, and lets
// one frame pass so that the start steps run; only then do GameData, SaveManager and the works
// list show the result. Seconds then carries the scene past the loading screen. A later run is a
// new app context over the same data folder, so whatever it knows of the earlier run must have
// been read from disk.
class StartupTest : public ScreensTest {
protected:
    // The scene as the app builds it, with in-memory outside services.
    void BuildScene() {
        // The services go in before the scene's objects are created, so none of those starts with
        // other ones. They are made anew on each call, so a second run begins with no ad shown by
        // the first.
        auto& ads = AdsServices::Current();
        ads.admobNetwork = std::make_shared<InMemoryAdNetwork>("AdMob test");
        ads.maxNetwork = std::make_shared<InMemoryAdNetwork>("AppLovin test");
        ads.screenSaver = std::make_shared<InMemoryScreenSaverInhibitor>();
        ads.settings = AdNetworkSettings::Load();
        auto& analytics = AnalyticsServices::Current();
        analytics.analytics = std::make_shared<InMemoryAnalyticsService>();
        analytics.remoteSettings = std::make_shared<InMemoryRemoteSettingsService>();
        PaintingScene::Build();
        AdsSystem::CreateObjects();
        GameObject::Create("GameManager")->AddComponent<GameManager>();
    }
    static bool Shown(const char* id) { return static_cast<bool>(UIManager::IsSpecificUIShown(id)); }
    // A missing SDK object or banner layout counts as no banner, so this can be asked at any
    // moment of the start.
    static bool BannerShown() {
        auto sdk = AdsSDK::ins();
        return sdk && sdk->objBannerLayout && sdk->objBannerLayout->ActiveSelf();
    }
    std::string RecordFile() const { return data.Path() + "/SaveFolder/GameData"; }

    // Makes the folder first, because tests write here before the scene has been built, and
    // replaces a file that is already there.
    void WriteFile(const std::string& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(QString::fromStdString(path)).absolutePath());
        QFile file(QString::fromStdString(path));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
    }
    // A painting file in Drawing/, made `minutesAgo` minutes ago.
    void WritePaintingFile(const std::string& fileName, int minutesAgo) {
        QImage image(6, 6, QImage::Format_RGBA8888);
        image.fill(Qt::red);
        const QString path = QString::fromStdString(data.Path() + "/Drawing/" + fileName);
        QDir().mkpath(QFileInfo(path).absolutePath());
        image.save(path, "PNG");
        // The file is opened again after the image is saved, because saving stamps it with the
        // present time and setFileTime needs an open file. With minutesAgo 50 the time is set 3000
        // seconds back.
        QFile file(path);
        file.open(QIODevice::ReadWrite);
        file.setFileTime(QDateTime::currentDateTime().addSecs(-60 * minutesAgo),
                         QFileDevice::FileModificationTime);
    }
    // Keeps the order of the list itself, so comparing with a vector checks the order of the works
    // as well as their names.
    static std::vector<std::string> Works() {
        std::vector<std::string> names;
        for (const auto& picture : TextureManager::profileTextures())
            names.push_back(picture->textureName);
        return names;
    }
    // Reads the file and not GameData, to show what has really been written. With exceptions
    // turned off, a missing or damaged file gives a discarded value, on which PaintedOnDisk's at()
    // then throws.
    nlohmann::json RecordOnDisk() const {
        QFile file(QString::fromStdString(RecordFile()));
        file.open(QIODevice::ReadOnly);
        return nlohmann::json::parse(file.readAll().toStdString(), nullptr, false);
    }
    // The record keeps its map as two parallel arrays, where _values[i] belongs to _keys[i]. For
    // kGoodRecord this returns only animals_1, since the entry of animals_4 has isPainted false.
    static std::vector<std::string> PaintedOnDisk(const nlohmann::json& record) {
        std::vector<std::string> names;
        const auto& infos = record.at("textureSaveInfos");
        for (std::size_t i = 0; i < infos.at("_keys").size(); ++i) {
            if (infos.at("_values").at(i).at("isPainted").get<bool>())
                names.push_back(infos.at("_keys").at(i).get<std::string>());
        }
        return names;
    }
    // The old context is destroyed before the new one opens the same data folder. The log handler
    // belongs to the context, so it is subscribed again; the messages gathered from the earlier
    // run stay in logs.
    void Restart() {
        ctx.reset();
        ctx.emplace(AppContextOptions{
            .dataFolder = data.Path(), .resourceRoots = {assets.Path()}, .logToStderr = false});
        ctx->Log().OnMessage.Subscribe([this](LogLevel, const std::string& text) { logs.push_back(text); });
        ScreenTemplates::RegisterAll();
        BuildScene();
        Frames(1);
    }
    // Returns the title's term and not its translated text, so the check does not depend on the
    // language. Empty means that no notice is shown.
    std::string NoticeTitle() const {
        auto notice = RefCast<NoticePopup>(UIManager::IsSpecificUIShown(NoticePopup::Identifier));
        return notice ? notice->title->Term() : std::string();
    }
};

// A record of one painted and one deleted work, past the onboarding.
constexpr const char* kGoodRecord =
    R"({"isFirstTime":false,"textureSaveInfos":{"_keys":["animals_1","animals_4"],)"
    R"("_values":[{"isPainted":true},{"isPainted":false}]}})";

} // namespace

TEST_F(StartupTest, HomeOpensEightSecondsAfterTheLoadingScreenAndTheLoadingScreenClosesASecondLater) {
    BuildScene();
    Frames(1); // the scene has started: the steps run and the loading screen opens
    ASSERT_TRUE(Shown("StartLoadingMenu"));
    auto loading = RefCast<StartLoadingMenu>(UIManager::IsSpecificUIShown("StartLoadingMenu"));
    EXPECT_NEAR(loading->imgProgress->FillAmount(), 0.f, 0.01f);

    // At a steady pace over eight seconds, a fill heading for 1.1 passes 1 after about 8 / 1.1 =
    // 7.27 seconds. So 7.4 seconds is late enough for a full bar and too early for the home
    // screen.
    Seconds(7.4);
    EXPECT_FALSE(Shown("HomeMenu"));
    EXPECT_FLOAT_EQ(loading->imgProgress->FillAmount(), 1.f)
        << "the fill towards 1.1 shows full before the end";
    // 7.4 + 0.65 = 8.05 seconds, just past the eighth.
    Seconds(0.65);
    EXPECT_TRUE(Shown("HomeMenu"));
    EXPECT_TRUE(Shown("StartLoadingMenu")) << "under the home screen for one more second";
    // 9.1 seconds in all, just past the extra second.
    Seconds(1.05);
    EXPECT_FALSE(Shown("StartLoadingMenu"));
    EXPECT_TRUE(Shown("HomeMenu"));
}

TEST_F(StartupTest, FirstRunAsksForNoBannerUntilTheMediumRectangleALaterRunAsksAtOnce) {
    {
        BuildScene();
        Frames(1);
        Seconds(8.05);
        ASSERT_TRUE(Shown("HomeMenu"));
        EXPECT_TRUE(GameData::I().IsFirstTime());
        EXPECT_FALSE(BannerShown()) << "the first run's start callback asks for no banner";
        EXPECT_TRUE(Logged("UIManager: no screen template \"UI/ChooseLanguagePopup\""))
            << "the language popup is asked for and, without a template, opens nothing";
        Seconds(1.05);
        EXPECT_TRUE(BannerShown()) << "the medium rectangle a second later brings the banner with it";
        // Cleared before the quit, which writes the record: the next run can learn only from that
        // file that it is not the first.
        GameData::I().SetIsFirstTime(false);
        ctx->Lifecycle().NotifyQuit();
    }
    // The next run, on the same data folder.
    ctx.reset();
    ctx.emplace(
        AppContextOptions{.dataFolder = data.Path(), .resourceRoots = {assets.Path()}, .logToStderr = false});
    ScreenTemplates::RegisterAll();
    BuildScene();
    Frames(1);
    EXPECT_FALSE(GameData::I().IsFirstTime());
    Seconds(8.05);
    ASSERT_TRUE(Shown("HomeMenu"));
    // Checked at 8.05 seconds, when the first run still had no banner.
    EXPECT_TRUE(BannerShown());
}

TEST_F(StartupTest, TheEndOfTheLoadingScreenTriesAnAppOpenAd) {
    BuildScene();
    Frames(1);
    // The cast holds because BuildScene put an InMemoryAdNetwork there.
    auto& admob = static_cast<InMemoryAdNetwork&>(*AdsServices::Current().admobNetwork);
    ctx->Prefs().SetInt("First-AOA", 1); // not the first attempt of the install
    // The two waits straddle the eighth second, at 7.9 and 8.05, which ties the ad to the end of
    // loading.
    Seconds(7.9);
    EXPECT_FALSE(admob.ShownAd());
    Seconds(0.15);
    ASSERT_TRUE(admob.ShownAd()) << "at the end of the loading time";
    EXPECT_EQ(admob.ShownAd()->format, AdFormat::AppOpen);
}

TEST_F(StartupTest, QuittingDuringTheLoadingScreenStillWritesTheRecord) {
    BuildScene();
    Frames(1);
    Seconds(2.0);
    // No record may exist yet, or the file found below would not prove that the quit wrote it.
    ASSERT_FALSE(QFile::exists(QString::fromStdString(RecordFile())));
    ctx->Lifecycle().NotifyQuit();
    QFile file(QString::fromStdString(RecordFile()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the start marked the record for saving";
    const auto record = nlohmann::json::parse(file.readAll().toStdString(), nullptr, false);
    ASSERT_TRUE(record.is_object());
    EXPECT_TRUE(record.contains("currentColor"));
}

TEST_F(StartupTest, PauseAndResumeEachWriteTheChangedRecord) {
    BuildScene();
    Frames(1);
    ctx->Lifecycle().NotifyPause(true);
    ASSERT_TRUE(QFile::exists(QString::fromStdString(RecordFile())));
    // With the first file removed, one found later can only come from the resume. The change on
    // the next line gives the resume something to save.
    QFile::remove(QString::fromStdString(RecordFile()));
    GameData::I().SetIsFirstTime(false);
    ctx->Lifecycle().NotifyPause(false);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(RecordFile())));
}

TEST_F(StartupTest, EachPauseResumeAndQuitSavesOnce) {
    BuildScene();
    Frames(1);
    // The counter is registered beside the real saves and marked dirty by hand. The expected 1, 2
    // and 3 leave no room for an event that saves twice or not at all.
    auto counter = std::make_shared<FakeSave>();
    counter->dirty = true;
    SaveManager::I().Registry("Counter", counter);
    ctx->Lifecycle().NotifyPause(true);
    EXPECT_EQ(counter->writes, 1);
    ctx->Lifecycle().NotifyPause(false);
    EXPECT_EQ(counter->writes, 2);
    ctx->Lifecycle().NotifyQuit();
    EXPECT_EQ(counter->writes, 3);
}

TEST_F(StartupTest, PaintingsTheRecordNeverHeardOfComeBackAsWorksOldestFirst) {
    WriteFile(RecordFile(), kGoodRecord);
    WritePaintingFile("animals_1.png", 50);
    WritePaintingFile("animals_3.png", 10); // saved, then the app was killed before the record
    WritePaintingFile("animals_2.png", 30); // likewise, earlier
    WritePaintingFile("animals_4.png", 40); // deleted by the user: its entry says so
    WritePaintingFile("retired.png", 20);   // no longer in the catalogue
    // Neither name may count as a painting: one goes on after .png, the other ends in capitals.
    // Both pictures must be absent from the works below.
    WriteFile(data.Path() + "/Drawing/animals_0.png.broken-20240101", "x");
    WriteFile(data.Path() + "/Drawing/animals_5.PNG", "x");
    BuildScene();
    Frames(1);
    // animals_1 is painted in the record; the other two follow by file age, 30 minutes before 10.
    const std::vector<std::string> works{"animals_1", "animals_2", "animals_3"};
    EXPECT_EQ(Works(), works);
    // The file of animals_4 is still on disk, but its entry says unpainted and wins. Only a
    // picture without an entry is brought back.
    EXPECT_FALSE(GameData::I().IsTexturePainted("animals_4"));
    EXPECT_EQ(GameData::I().TextureSaveInfos().Find("retired"), nullptr);
    EXPECT_EQ(PaintedOnDisk(RecordOnDisk()), works) << "written at once, before any pause";
    // A notice would come with the home screen, so its absence means something only after the
    // loading time.
    Seconds(8.05);
    EXPECT_TRUE(NoticeTitle().empty()) << "a record that loaded needs no notice";
}

TEST_F(StartupTest, ADamagedRecordLoadsItsLastGoodCopy) {
    // Cut off inside a key, so it cannot be parsed.
    WriteFile(RecordFile(), R"({"isFirstTime":false,"textureSaveInf)");
    WriteFile(RecordFile() + ".previous", kGoodRecord);
    WritePaintingFile("animals_1.png", 5);
    BuildScene();
    Frames(1);
    EXPECT_EQ(SaveManager::I().SourceOf("GameData"), RecordSource::Previous);
    EXPECT_FALSE(GameData::I().IsFirstTime());
    EXPECT_EQ(Works(), std::vector<std::string>{"animals_1"});
    // The damaged file is kept aside under a new name, exactly once.
    EXPECT_EQ(
        QDir(QString::fromStdString(data.Path() + "/SaveFolder")).entryList({"GameData.broken-*"}).size(), 1);
    Seconds(8.05);
    EXPECT_TRUE(NoticeTitle().empty());
}

TEST_F(StartupTest, WithNoGoodRecordTheWorksAreRebuiltFromThePaintingsAndTheUserIsToldOnce) {
    WriteFile(RecordFile(), "\x89PNG garbage");
    // Valid JSON, but an array and not an object: parsing alone does not make a record good.
    WriteFile(RecordFile() + ".previous", "[]");
    WritePaintingFile("animals_2.png", 20);
    WritePaintingFile("animals_0.png", 30);
    BuildScene();
    Frames(1);
    EXPECT_EQ(SaveManager::I().SourceOf("GameData"), RecordSource::Lost);
    const std::vector<std::string> works{"animals_0", "animals_2"};
    EXPECT_EQ(Works(), works);
    // On an empty data folder this flag is true, as the first-run test shows; here the works found
    // on disk turn it off.
    EXPECT_FALSE(GameData::I().IsFirstTime()) << "no onboarding over the user's works";
    EXPECT_EQ(PaintedOnDisk(RecordOnDisk()), works) << "the rebuilt record is written at once";
    const QDir saveFolder(QString::fromStdString(data.Path() + "/SaveFolder"));
    // The two patterns do not overlap, so each damaged file must have been set aside once under
    // its own name.
    EXPECT_EQ(saveFolder.entryList({"GameData.broken-*"}).size(), 1);
    EXPECT_EQ(saveFolder.entryList({"GameData.previous.broken-*"}).size(), 1);
    Seconds(8.05);
    EXPECT_EQ(NoticeTitle(), GameManager::RebuiltTitleTerm);
    EXPECT_FALSE(Logged("UIManager: no screen template \"UI/ChooseLanguagePopup\""));
    ctx->Lifecycle().NotifyQuit();

    Restart();
    // The rebuilt record now loads as an ordinary file, so nothing has to be recovered.
    EXPECT_EQ(SaveManager::I().SourceOf("GameData"), RecordSource::File);
    EXPECT_EQ(Works(), works);
    Seconds(8.05);
    // Home must be open first, or an empty title could just mean that the start had not got far
    // enough to tell the user.
    ASSERT_TRUE(Shown("HomeMenu"));
    EXPECT_TRUE(NoticeTitle().empty()) << "told once, not at every start";
}
