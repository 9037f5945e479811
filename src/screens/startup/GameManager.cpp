/*
 * Runs the start of the app in two halves joined by a callback. RunStartSteps loads and mends the
 * saved record, prepares the catalogue, library and brush, then opens the loading screen.
 * OnLoadingFinished is the second half: it opens the home screen and uses the first-run flag to
 * pick what follows. RestoreWorks can clear that flag, and recordRebuilt carries its result across
 * to the second half.
 */
#include "screens/startup/GameManager.h"

#include "base/Timer.h"
#include "catalogue/CatalogueNews.h"
#include "catalogue/MyPicturesCategory.h"
#include "catalogue/TextureConfigList.h"
#include "catalogue/TextureManager.h"
#include "catalogue/WorksReconciler.h"
#include "engine/core/Log.h"
#include "framework/UIManager.h"
#include "painting/BrushManager.h"
#include "painting/LevelManager.h"
#include "save/GameData.h"
#include "save/SaveManager.h"
#include "screens/saving/NoticePopup.h"
#include "services/ads/AdsManager.h"

#include <QCoreApplication>
#include <functional>

namespace tintora {

void GameManager::Start() {
    RunStartSteps();
}

void GameManager::LogPhase(const char* phase) {
    Log::Info(std::string("Start-up: ") + phase + " at " + std::to_string(phaseClock.elapsed()) + " ms");
}

void GameManager::RunStartSteps() {
    phaseClock.start();
    GameData& data = GameData::I();
    data.Registry();
    SaveManager::I().Load();
    LogPhase("saved record loaded");
    if (auto catalogue = TextureConfigList::I()) {
        catalogue->InitTextureList();
        MyPicturesCategory::Install(*catalogue);
    }
    CatalogueNews::BeginRun(AppContext::Current().Prefs(),
                            QCoreApplication::applicationVersion().toStdString());
    LogPhase("catalogue ready");
    // Must come before InitProfileTextures, which builds the library from the record and would
    // otherwise miss the restored works.
    recordRebuilt = RestoreWorks();
    TextureManager::I().InitProfileTextures();
    LogPhase("library built");
    BrushManager::SetCurrentBrushType(data.CurrentBrushType());
    BrushManager& brushes = BrushManager::I();
    brushes.SetColor(data.CurrentColor());
    brushes.SetTexture(data.CurrentTexture());
    // The explicit std::function type matches the parameter type that StartLoadingMenu::Init looks
    // up. The callback runs seconds later, so it checks that this object still exists.
    std::function<void()> onLoaded = [self = SelfRef<GameManager>()] {
        if (self)
            self->OnLoadingFinished();
    };
    UIManager::Init("UI/", "StartLoadingMenu", {onLoaded});
    LogPhase("loading screen shown");
}

bool GameManager::RestoreWorks() {
    GameData& data = GameData::I();
    // Read before the reconcile and the save below, so that neither can affect the answer.
    const bool lost = SaveManager::I().SourceOf(GameData::kSaveId) == RecordSource::Lost;
    const auto restored = WorksReconciler::Reconcile();
    if (lost) {
        // A record existed, so this is no first run: the works are what matters, and walking
        // the user through the onboarding again would only hide them.
        data.SetIsFirstTime(false);
        data.SetNeedShowTutorial(false);
        Log::Info("Start-up: the saved record was rebuilt, " + std::to_string(restored.size()) +
                  " works found in the paintings");
    }
    // A lost record is written even when no works were found, so the cleared flags last. An intact
    // record with nothing restored is left alone.
    if (lost || !restored.empty())
        SaveManager::I().Save();
    return lost;
}

void GameManager::OnLoadingFinished() {
    UIManager::Show("HomeMenu");
    LogPhase("home screen shown");
    if (recordRebuilt) {
        // Cleared first, so another run of this callback doesn't repeat the notice.
        recordRebuilt = false;
        UIManager::Show(NoticePopup::Identifier,
                        {std::string(RebuiltTitleTerm), std::string(RebuiltBodyTerm)});
    }
    // A rebuilt record also takes this path, because RestoreWorks cleared the first-run flag.
    if (!GameData::I().IsFirstTime()) {
        if (auto ads = AdsManager::ins())
            ads->ShowBanner();
        return;
    }
    std::function<void()> onLanguageChosen = [] { UIManager::Show("FirstPopup"); };
    UIManager::Show("ChooseLanguagePopup", {onLanguageChosen});
    Timer::Schedule(*this, 1.f, [] {
        if (auto ads = AdsManager::ins())
            ads->ShowMrec(false);
    });
}

void GameManager::StartLevel(const std::shared_ptr<TextureConfigItem>& textureConfigItem) {
    LevelManager& level = LevelManager::I();
    // LoadLevel takes no argument, so the picture has to be set before the call.
    level.textureConfigItem = textureConfigItem;
    level.LoadLevel();
}

} // namespace tintora
