#pragma once
// The painting screen's test rig: one run of the app over a data folder that can outlive it
// (a second Session on the same folder is a restart), with in-memory gallery, store page,
// share sheet and sounds, a phone-sized canvas handed to the menu manager, the painting
// screen's templates and stand-ins for the screens it opens ("HomeMenu", "TutorialPopup").
// Pictures are small raster rings; strokes go through the engine's input as a finger's would.
// Frames are stepped by hand.

#include "catalogue/TextureConfigItem.h"
#include "catalogue/TextureManager.h"
#include "colour/ColorItem.h"
#include "colour/ColorPaletteItem.h"
#include "colour/ColorPaletteListView.h"
#include "engine/core/AppContext.h"
#include "engine/core/Clock.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/gfx/Sprite.h"
#include "engine/platform/AudioSourceFactory.h"
#include "engine/platform/InMemoryAdNetwork.h"
#include "engine/platform/InMemoryAnalyticsService.h"
#include "engine/platform/InMemoryAudioSource.h"
#include "engine/platform/InMemoryGallerySaver.h"
#include "engine/platform/InMemoryRemoteSettingsService.h"
#include "engine/platform/InMemoryScreenSaverInhibitor.h"
#include "engine/platform/InMemoryShareSheet.h"
#include "engine/platform/InMemoryStorePageOpener.h"
#include "engine/ui/RoundButton.h"
#include "framework/BaseMenu.h"
#include "framework/UIManager.h"
#include "framework/UITemplates.h"
#include "painting/LevelManager.h"
#include "save/GameData.h"
#include "save/SaveManager.h"
#include "screens/game/GameMenu.h"
#include "screens/game/GameScreens.h"
#include "screens/game/PaintingStage.h"
#include "screens/saving/SavingServices.h"
#include "screens/shell/ScreenServices.h"
#include "services/ads/AdsServices.h"
#include "services/ads/AdsSystem.h"
#include "services/analytics/AnalyticsServices.h"
#include "support/TempDir.h"
#include "support/UiTestSupport.h"

#include <QAbstractButton>
#include <memory>
#include <string>
#include <vector>

namespace tintora::test {

// A screen that only records that it opened.
class StandInMenu : public BaseMenu {};

using Picture = std::shared_ptr<TextureConfigItem>;

// A 64 x 64 raster outline: a square ring with lines 4 pixels wide; its centre is open.
inline Picture RingPicture(const std::string& name) {
    auto tex = Texture2D::Create(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const bool ring =
                x >= 16 && x < 48 && y >= 16 && y < 48 && !(x >= 20 && x < 44 && y >= 20 && y < 44);
            tex->SetPixel32(x, y, Color32(0, 0, 0, ring ? 255 : 0));
        }
    }
    auto p = std::make_shared<TextureConfigItem>();
    p->textureName = name;
    p->outlineSprite = Sprite::Create(tex, {0, 0, 64, 64}, {0.5f, 0.5f});
    return p;
}

struct Session {
    AppContext ctx;
    std::shared_ptr<FixedClock> clock =
        std::make_shared<FixedClock>(QDateTime(QDate(2024, 5, 6), QTime(10, 0)));
    std::shared_ptr<InMemoryGallerySaver> gallery = std::make_shared<InMemoryGallerySaver>();
    std::shared_ptr<InMemoryStorePageOpener> store = std::make_shared<InMemoryStorePageOpener>();
    std::shared_ptr<InMemoryShareSheet> share = std::make_shared<InMemoryShareSheet>();
    std::vector<std::string> logs;
    ShownCanvas canvas;

    explicit Session(const std::string& dataFolder, QSize size = {540, 960})
        : ctx({.dataFolder = dataFolder, .logToStderr = false}) {
        ctx.SetClock(clock);
        ctx.Log().OnMessage.Subscribe([this](LogLevel, const std::string& text) { logs.push_back(text); });
        AudioSourceFactory::SetMaker([] { return std::make_shared<InMemoryAudioSource>(); });
        SavingServices::Current().gallerySaver = gallery;
        SavingServices::Current().storePage = store;
        ScreenServices::Current().shareSheet = share;
        GameData::I().Registry();
        SaveManager::I().Load();
        TextureManager::I().InitProfileTextures();
        canvas.resize(size);
        UIManager::UseCanvas(canvas);
        GameScreens::Register();
        UITemplates::Register<StandInMenu>("HomeMenu");
        UITemplates::Register("UI/TutorialPopup", [](const Ref<GameObject>& o) -> Ref<BaseMenu> {
            auto m = o->AddComponent<StandInMenu>();
            m->_UILayer = eUILayer::Popup;
            return m;
        });
        UIManager::Init("UI/", "HomeMenu");
        Frames(1);
    }

    // Opens `picture` the way the catalogue does: load it, then show the painting screen.
    GameMenu& Open(const Picture& picture) {
        LevelManager& level = LevelManager::I();
        level.textureConfigItem = picture;
        level.LoadLevel();
        UIManager::Show(GameMenu::Name);
        Frames(2);
        return *GameMenu::I();
    }

    void Frames(int n) { ctx.Loop().StepFrames(n); }

    // The ad system over in-memory networks and analytics, by default with ads switched off
    // (--no-ads) so that no ad opens over the screens; its timers and capping counters are all
    // there.
    void BuildAds(bool adsOn = false) {
        auto& ads = AdsServices::Current();
        ads.admobNetwork = std::make_shared<InMemoryAdNetwork>("AdMob test");
        ads.maxNetwork = std::make_shared<InMemoryAdNetwork>("AppLovin test");
        ads.screenSaver = std::make_shared<InMemoryScreenSaverInhibitor>();
        ads.noAds = !adsOn;
        ads.settings = AdNetworkSettings::Load();
        auto& analytics = AnalyticsServices::Current();
        analytics.analytics = std::make_shared<InMemoryAnalyticsService>();
        analytics.remoteSettings = std::make_shared<InMemoryRemoteSettingsService>();
        AdsSystem::CreateObjects();
        Frames(4);
    }

    GameMenu& Menu() { return *GameMenu::I(); }
    ColorPaletteListView& Strip() { return *Menu().colorPaletteListView; }
    PaintingStage& Stage() { return PaintingStage::Ensure(); }

    // The centre of the picture on screen (engine pixels, y up).
    Vec2 PictureCentre() {
        const Rect r = Stage().Shape().GetRect();
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }

    // One finger along `points`, one event a frame, then lifted.
    void Stroke(const std::vector<Vec2>& points, int finger = 0) {
        Input& input = ctx.GetInput();
        input.QueueTouch(finger, TouchPhase::Began, points.front());
        Frames(1);
        for (std::size_t i = 1; i < points.size(); ++i) {
            input.QueueTouch(finger, TouchPhase::Moved, points[i]);
            Frames(1);
        }
        input.QueueTouch(finger, TouchPhase::Ended, points.back());
        Frames(2);
    }
    void StrokeAtCentre() {
        const Vec2 c = PictureCentre();
        Stroke({c, c + Vec2{6.f, 0.f}, c + Vec2{12.f, 4.f}});
    }

    // Swatch `slot` of strip page `page`.
    ColorItem& Swatch(int page, int slot) {
        return *Strip().pages.at(static_cast<size_t>(page))->colorItems.at(static_cast<size_t>(slot));
    }
    // Taps swatch `slot` of the page the strip shows.
    ColorItem& TapSwatch(int slot) {
        ColorItem& item = Swatch(Strip().currentIndex, slot);
        item.click();
        return item;
    }

    static void Click(QAbstractButton* button) {
        ASSERT_NE(button, nullptr);
        button->click();
    }

    bool Shown(const std::string& identifier) {
        return static_cast<bool>(UIManager::IsSpecificUIShown(identifier));
    }

    bool Logged(const std::string& text) const {
        for (const auto& line : logs) {
            if (line.find(text) != std::string::npos)
                return true;
        }
        return false;
    }
};

class GameTest : public ::testing::Test {
protected:
    DeferredDeleteFlush flush; // destroyed last
    TempDir data;
};

} // namespace tintora::test
