#include "app/AppScene.h"

#include "app/AppIdentity.h"
#include "app/MainWindow.h"
#include "app/ScreenTemplates.h"
#include "app/WindowToFront.h"
#include "catalogue/TextureManager.h"
#include "engine/platform/DesktopNotifier.h"
#include "engine/platform/DesktopSendToBack.h"
#include "engine/platform/DesktopShareSheet.h"
#include "engine/platform/InMemoryBackgroundTimer.h"
#include "engine/platform/PersistentNotificationService.h"
#include "engine/platform/SystemdUserTimer.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UICanvas.h"
#include "framework/UIManager.h"
#include "save/GameData.h"
#include "screens/game/GameScreens.h"
#include "screens/onboarding/OnboardingScreens.h"
#include "screens/onboarding/ReminderTexts.h"
#include "screens/saving/PopupShareChooser.h"
#include "screens/saving/SavingServices.h"
#include "screens/shell/ScreenServices.h"
#include "screens/startup/GameManager.h"
#include "screens/startup/StartLoadingMenu.h"
#include "screens/startup/TermLocalization.h"
#include "services/ads/AdsServices.h"
#include "services/ads/AdsSystem.h"
#include "services/analytics/AnalyticsServices.h"
#include "services/notifications/NotificationManager.h"
#include "services/notifications/NotificationServices.h"
#include "services/notifications/ReminderDelivery.h"

namespace tintora {

namespace {
// Reminders: the persistent schedule under the data folder, the manager that fills it, and
// delivery of due ones while the app runs.
void StartReminders(MainWindow& window, const std::string& dataFolder) {
    NotificationServices::Install(
        std::make_shared<PersistentNotificationService>(ReminderSchedulePath(dataFolder)));
    auto notifier = std::make_shared<DesktopNotifier>(AppIdentity::Notifier());
    // The notifier and the window both live for the whole run.
    notifier->OnActivated.Subscribe([&window] { WindowToFront::Bring(window); });
    NotificationServices::InstallNotifier(notifier);
    auto object = GameObject::Create("Notifications");
    object->AddComponent<NotificationManager>();
    // The reminder texts in the chosen language, set before the manager schedules them and
    // again whenever the language changes.
    ReminderTexts::Follow();
    object->AddComponent<ReminderDelivery>();
}

void InstallServices(MainWindow& window, const AppSceneOptions& options) {
    AdsServices::InstallDesktop(options.noAds);
    AnalyticsServices::InstallDesktop();
    auto& screens = ScreenServices::Current();
    // The tour keeps to the clipboard; a window asks where the picture should go.
    DesktopShareSheet::Options share;
    if (options.shareChoices)
        share.chooser = std::make_shared<PopupShareChooser>();
    screens.shareSheet = std::make_shared<DesktopShareSheet>(std::move(share));
    screens.sendToBack = std::make_shared<DesktopSendToBack>(window.windowHandle());
    if (options.desktopTimer)
        screens.remindersTimer =
            std::make_shared<SystemdUserTimer>(AppIdentity::RemindersTimer(options.dataFolder));
    else
        screens.remindersTimer = std::make_shared<InMemoryBackgroundTimer>();
    SavingServices::InstallDesktop();
    Localization::Install(TermLocalization::LoadFromResources(QLocale::system()));
}
} // namespace

AppScene AppScene::Build(MainWindow& window, const AppSceneOptions& options) {
    AppScene scene;
    window.winId(); // makes the window handle that send-to-back minimises
    InstallServices(window, options);
    StartLoadingMenu::LoadingSeconds() =
        static_cast<float>(options.loadingSeconds.value_or(StartLoadingMenu::DefaultLoadingSeconds));

    scene.canvas = new UICanvas(); // owned by the window from AddOverlay on
    window.AddOverlay(scene.canvas);
    UIManager::UseCanvas(*scene.canvas);

    auto managers = GameObject::Create("Managers");
    managers->AddComponent<GameData>();
    managers->AddComponent<TextureManager>();
    GameObject::Create("UIManager")->AddComponent<UIManager>();
    AdsSystem::CreateObjects();
    StartReminders(window, options.dataFolder);

    ScreenTemplates::RegisterAll();
    OnboardingScreens::RegisterTemplates();
    // The painting screen hosts the painting scene's view itself (built here, before the
    // first picture opens).
    GameScreens::Register();

    GameObject::Create("GameManager")->AddComponent<GameManager>();
    return scene;
}

} // namespace tintora
