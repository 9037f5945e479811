/*
 * Turns a parsed command line into one run and its exit code. Run settles the Qt platform, then
 * tries the modes in a fixed order (region check, import, timelapse, paint debug, reminder
 * delivery), and the first match returns. What remains is the tour or the window, and just these
 * two read the dataFolder and galleryFolder members, which Run fills before it calls them. Both
 * build an AppContext, call PrepareRun, compose the scene in a MainWindow and end by announcing
 * the quit to the context's lifecycle.
 */
#include "app/AppRunner.h"

#include "import/ImportCommand.h"

#include "app/AppIcon.h"
#include "app/AppIdentity.h"
#include "app/AppScene.h"
#include "app/AppTour.h"
#include "app/DataFolders.h"
#include "app/DemoTour.h"
#include "app/LeftoverCleanup.h"
#include "app/MainWindow.h"
#include "app/PaintingDebugView.h"
#include "app/SingleInstance.h"
#include "app/TestDrop.h"
#include "app/WindowPlacement.h"
#include "app/WindowToFront.h"
#include "app/paintdebug/PaintDebug.h"
#include "engine/core/AppContext.h"
#include "engine/core/AppLifecycle.h"
#include "engine/core/FileUtil.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/FrameDriver.h"
#include "engine/platform/LifecycleBridge.h"
#include "engine/ui/SceneView.h"
#include "import/ImportCommand.h"
#include "painting/RegionCheck.h"
#include "services/analytics/AnalyticsServices.h"
#include "services/notifications/ReminderDelivery.h"
#include "video/TimelapseCommand.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QWindow>
#include <cstdlib>
#include <iostream>
#include <memory>

#ifndef TINTORA_VERSION
#define TINTORA_VERSION "0.0.0"
#endif

namespace tintora {

std::string AppRunner::Version() {
    return TINTORA_VERSION;
}

// A variable set to an empty string counts as unset: DISPLAY="" without WAYLAND_DISPLAY gives
// false.
bool AppRunner::HasDisplay() const {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform)
        return true; // the user chose a platform; trust it
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

int AppRunner::Run(int argc, char** argv) {
    // Asked before the qputenv below: once QT_QPA_PLATFORM is set, HasDisplay answers true
    // whatever the session has.
    const bool display = HasDisplay();
    const bool importing = !options.importFile.empty();
    const bool timelapse = !options.timelapsePicture.empty();
    // Has to precede every application object, because Qt picks its platform plugin when one is
    // constructed. A platform the user chose counts as a display, so it is not overwritten here.
    if ((options.demoDir || options.regions || importing || timelapse) && !display)
        qputenv("QT_QPA_PLATFORM",
                "offscreen"); // the tour, the region check, an import and a video need no screen
    // Reminder delivery passes without a display because it makes only a QCoreApplication. Paint
    // debug is not excepted, so without a display it ends here with 1.
    if (!options.demoDir && !display && !options.regions && !importing && !options.deliverReminders &&
        !timelapse) {
        std::cerr << "tintora: no display found (DISPLAY and WAYLAND_DISPLAY are unset).\n"
                     "Run 'tintora --demo DIR' to take the tour headless.\n";
        return 1;
    }
    if (options.regions) {
        QGuiApplication gui(argc, argv); // vector pictures are rendered with their text
        return RunRegionCheck(options.regionFiles, {.gap = options.regionGap, .mapFile = options.regionMap});
    }
    if (importing) {
        QGuiApplication gui(argc, argv); // vector pictures are drawn with their text
        ImportOptions import;
        // Without a kind or detail on the command line, the defaults of ImportOptions stand.
        if (options.importKind)
            import.kind = ParseImportKind(*options.importKind);
        import.detail = options.importDetail.value_or(import.detail);
        return RunImportCommand(options.importFile, import, options.importOutput, std::cout, std::cerr);
    }
    if (timelapse) {
        QGuiApplication gui(argc, argv); // vector pictures are rendered with their text
        return RunTimelapseCommand(DataFolders::ResolveDataFolder(options.dataDir), options.timelapsePicture,
                                   options.timelapseOutput);
    }
    if (options.paintDebug) {
        // A catalogue picture opens on the real painting scene; a file path (or nothing) on
        // the painting engine's bare layer.
        if (IsCataloguePictureName(options.paintDebugPicture))
            return RunPaintingDebugView(argc, argv, options.paintDebugPicture,
                                        DataFolders::ResolveDataFolder(options.dataDir), options.regionGap);
        return RunPaintDebug(argc, argv, options.paintDebugPicture);
    }
    if (options.deliverReminders) {
        QCoreApplication core(argc, argv); // the session bus needs an application object
        QCoreApplication::setOrganizationName("Tintora");
        QCoreApplication::setApplicationName("Tintora");
        const std::string folder = DataFolders::ResolveDataFolder(options.dataDir);
        // A window run claims the same resolved folder through SingleInstance, so a held folder
        // means that process delivers the reminders. Nothing has failed, hence exit code 0.
        if (SingleInstance::IsHeld(folder)) {
            std::cout << "tintora: the app runs on " << folder << " and shows its reminders itself\n";
            return 0;
        }
        return RunDeliverReminders(AppIdentity::Context(folder),
                                   std::make_shared<DesktopNotifier>(AppIdentity::Notifier()));
    }

    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Tintora");
    QCoreApplication::setApplicationName("Tintora");
    QCoreApplication::setApplicationVersion(QString::fromStdString(Version()));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(AppIdentity::Id));

    // Declared outside the if so that it lasts until Run returns: QTemporaryDir deletes its folder
    // when destroyed, and the tour works inside it.
    std::unique_ptr<QTemporaryDir> scratch;
    if (options.demoDir && (options.dataDir.empty() || options.galleryDir.empty())) {
        scratch = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/tintora-demo-XXXXXX");
        if (!scratch->isValid()) {
            std::cerr << "tintora: cannot create a temporary folder for the tour\n";
            return 1;
        }
    }
    // Each folder falls back on its own: a tour given a data folder but no gallery uses the given
    // one and puts only the gallery in scratch. A window run has no scratch, so both are resolved
    // by DataFolders.
    dataFolder = options.dataDir.empty() && scratch ? (scratch->path() + "/data").toStdString()
                                                    : DataFolders::ResolveDataFolder(options.dataDir);
    galleryFolder = options.galleryDir.empty() && scratch
                        ? (scratch->path() + "/gallery").toStdString()
                        : DataFolders::ResolveGalleryFolder(options.galleryDir);
    // mkpath also succeeds when the folder already exists, and it creates missing parents.
    if (!QDir().mkpath(QString::fromStdString(dataFolder))) {
        std::cerr << "tintora: cannot create the data folder " << dataFolder << "\n";
        return 1;
    }
    return options.demoDir ? RunDemo() : RunWindow();
}

// With window false, loadingSeconds is always filled, which RunDemo relies on when it dereferences
// it. With window true it may stay empty, and AppScene::Build then takes the default length.
AppSceneOptions AppRunner::SceneOptions(bool window) const {
    // The tour keeps to the clipboard when sharing and waits through a short loading screen.
    const double tourLoading = 1.0;
    return {.dataFolder = dataFolder,
            .noAds = options.noAds,
            .loadingSeconds = options.loadingSeconds ? options.loadingSeconds
                                                     : (window ? std::nullopt : std::optional(tourLoading)),
            .shareChoices = window,
            .desktopTimer = window};
}

// Needs a live AppContext, and has to run before AppScene::Build, which installs the analytics
// services.
void AppRunner::PrepareRun() const {
    std::string roots;
    // Joins the roots with colons and none in front: "/a" and "/b" become "/a:/b".
    for (const std::string& root : AppContext::Current().GetResources().Roots())
        roots += (roots.empty() ? "" : ":") + root;
    Log::Info("Resources from " + roots);
    LeftoverCleanup::Run(dataFolder, galleryFolder);
    // An absent option leaves the stored setting alone; an explicit false is still written.
    if (options.analytics)
        AnalyticsServices::SetEnabled(*options.analytics);
}

// The claim comes before the context, so a second start leaves without opening one. As the first
// local, instance is destroyed last, after the window and the context.
int AppRunner::RunWindow() {
    SingleInstance instance(dataFolder);
    switch (instance.ClaimFolder()) {
    case SingleInstance::Claim::Owner:
        break;
    case SingleInstance::Claim::Raised:
        std::cout << "tintora: already running on " << dataFolder
                  << "; its window was brought to the front\n";
        return 0;
    case SingleInstance::Claim::Unreachable:
        std::cerr << "tintora: another Tintora holds " << dataFolder << " and does not answer\n";
        return 1;
    }
    AppContext context(AppIdentity::Context(dataFolder, galleryFolder));
    Log::Info("Tintora " + Version() + ", data folder " + dataFolder);
    // Follows the claim, so the cleanup does not run on a folder that another window holds.
    PrepareRun();
    QApplication::setWindowIcon(AppIcon::Load());
    MainWindow window(context);
    const std::string placementFile = WindowPlacement::PathIn(dataFolder);
    // Receives the reason when Load yields nothing. A missing file is normal on a first run, so
    // the warning is kept for a file that exists but gave no placement.
    std::string noPlacement;
    const std::optional<WindowPlacement> placement = WindowPlacement::Load(placementFile, &noPlacement);
    if (placement)
        placement->ApplyTo(window);
    else if (FileUtil::Exists(placementFile))
        Log::Warning("The window opens at its default size: " + noPlacement);
    instance.SetRaiseHandler([&window] { WindowToFront::Bring(window); });
    AppScene::Build(window, SceneOptions(true));
    LifecycleBridge lifecycle(context);
    if (placement && placement->maximised)
        window.showMaximized();
    else
        window.show();
    // AppScene::Build has already called winId, which creates the native window behind this
    // handle.
    if (window.windowHandle())
        lifecycle.Watch(window.windowHandle());
    TestDrop::Arm(window);
    FrameDriver driver(context);
    driver.Start();
    const int code = QApplication::exec();
    driver.Stop();
    std::string error;
    // The closed window is still a live object here, so its geometry can be read. A failed save is
    // only logged and leaves the exit code as it was.
    if (!WindowPlacement::Of(window).Save(placementFile, &error))
        Log::Warning("The window's size and place are not kept for the next run: " + error);
    // Sent while the window and context still exist, so whatever listens can use them.
    context.Lifecycle().NotifyQuit();
    return code;
}

// Starts no FrameDriver: the tour's steps advance the frame loop themselves. The fixed window size
// does not depend on a saved placement.
int AppRunner::RunDemo() {
    AppContext context(AppIdentity::Context(dataFolder, galleryFolder));
    PrepareRun();
    MainWindow window(context);
    window.resize(MainWindow::DefaultWidth, MainWindow::DefaultHeight);
    const AppSceneOptions sceneOptions = SceneOptions(false);
    AppScene::Build(window, sceneOptions);
    window.show();
    DemoTour tour(context, window);
    // The same length goes to the scene and the steps, so they agree: at the default 1.0 the
    // "home" step settles for 2.2 seconds.
    AppTour::AddSteps(tour, context, *sceneOptions.loadingSeconds);
    const QString folder = QDir(QString::fromStdString(*options.demoDir)).absolutePath();
    const int code = tour.Run(folder);
    context.Lifecycle().NotifyQuit();
    std::cout << "Tour screenshots (" << tour.Written().size() << "): " << folder.toStdString() << "\n";
    return code;
}

} // namespace tintora
