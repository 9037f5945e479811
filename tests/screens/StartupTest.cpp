// Start-up: the loading screen's eight seconds, the start callback on a first and a later
// run, saving before the process ends, and the sound switch read from the preferences.

#include "ScreensFixture.h"

#include "engine/core/AppLifecycle.h"
#include "engine/core/Preferences.h"
#include "engine/platform/InMemoryAdNetwork.h"
#include "engine/platform/InMemoryAnalyticsService.h"
#include "engine/platform/InMemoryRemoteSettingsService.h"
#include "engine/platform/InMemoryScreenSaverInhibitor.h"
#include "engine/ui/FillImage.h"
#include "painting/PaintingScene.h"
#include "screens/startup/GameManager.h"
#include "screens/startup/StartLoadingMenu.h"
#include "services/ads/AdsSDK.h"
#include "services/ads/AdsServices.h"
#include "services/ads/AdsSystem.h"
#include "services/analytics/AnalyticsServices.h"

#include <nlohmann/json.hpp>

using namespace tintora;
using namespace tintora::test;

namespace {

class StartupTest : public ScreensTest {
protected:
    // The scene as the app builds it, with in-memory outside services.
    void BuildScene() {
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
    static bool BannerShown() {
        auto sdk = AdsSDK::ins();
        return sdk && sdk->objBannerLayout && sdk->objBannerLayout->ActiveSelf();
    }
    std::string RecordFile() const { return data.Path() + "/SaveFolder/GameData"; }
};

} // namespace

TEST_F(StartupTest, HomeOpensEightSecondsAfterTheLoadingScreenAndTheLoadingScreenClosesASecondLater) {
    BuildScene();
    Frames(1); // the scene has started: the steps run and the loading screen opens
    ASSERT_TRUE(Shown("StartLoadingMenu"));
    auto loading = RefCast<StartLoadingMenu>(UIManager::IsSpecificUIShown("StartLoadingMenu"));
    EXPECT_NEAR(loading->imgProgress->FillAmount(), 0.f, 0.01f);

    Seconds(7.4);
    EXPECT_FALSE(Shown("HomeMenu"));
    EXPECT_FLOAT_EQ(loading->imgProgress->FillAmount(), 1.f)
        << "the fill towards 1.1 shows full before the end";
    Seconds(0.65);
    EXPECT_TRUE(Shown("HomeMenu"));
    EXPECT_TRUE(Shown("StartLoadingMenu")) << "under the home screen for one more second";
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
    EXPECT_TRUE(BannerShown());
}

TEST_F(StartupTest, TheEndOfTheLoadingScreenTriesAnAppOpenAd) {
    BuildScene();
    Frames(1);
    auto& admob = static_cast<InMemoryAdNetwork&>(*AdsServices::Current().admobNetwork);
    ctx->Prefs().SetInt("First-AOA", 1); // not the first attempt of the install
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
    QFile::remove(QString::fromStdString(RecordFile()));
    GameData::I().SetIsFirstTime(false);
    ctx->Lifecycle().NotifyPause(false);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(RecordFile())));
}

TEST_F(StartupTest, SoundSwitchIsOnOnlyForAStoredOneOrAMissingKey) {
    struct Case {
        std::optional<int> stored;
        bool on;
    };
    for (const Case c : {Case{0, false}, Case{std::nullopt, true}, Case{2, false}, Case{1, true}}) {
        if (c.stored)
            ctx->Prefs().SetInt(GameManager::SoundKey, *c.stored);
        else
            ctx->Prefs().DeleteKey(GameManager::SoundKey);
        auto object = GameObject::Create("GameManager");
        object->AddComponent<GameManager>();
        EXPECT_EQ(GameManager::IsSoundOn(), c.on) << (c.stored ? std::to_string(*c.stored) : "missing");
        object->Destroy();
    }
    GameManager::SetIsSoundOn(false);
    EXPECT_EQ(ctx->Prefs().GetInt(GameManager::SoundKey, -1), 0);
    GameManager::SetIsSoundOn(true);
    EXPECT_EQ(ctx->Prefs().GetInt(GameManager::SoundKey, -1), 1);
}
