#pragma once
// AppScene: the scene composition of the app — the platform services of the run, the scene
// with one instance of every manager (the saved record, the artwork store, the menu manager
// on the window's UI canvas, the ad system with analytics, the reminders, the painting
// stage, and GameManager, which starts the app on the first frame), and the templates of
// every screen. Main thread only.

#include "engine/core/GameObject.h"

#include <optional>
#include <string>

namespace tintora {

class MainWindow;
class UICanvas;

struct AppSceneOptions {
    std::string dataFolder;
    bool noAds = false;
    // The loading screen's length; 8 seconds when not given.
    std::optional<double> loadingSeconds;
    // True: Share asks where the picture goes (clipboard, folder, e-mail); false keeps it to
    // the clipboard (the headless tour opens no other program and no question).
    bool shareChoices = true;
    // True: the "Reminders while closed" switch drives the desktop's systemd user timer for
    // this data folder; false (the tour) keeps it in memory, so no run but the user's own
    // window ever touches the user's timers.
    bool desktopTimer = true;
};

class AppScene {
public:
    // Builds everything into the current context and `window`.
    static AppScene Build(MainWindow& window, const AppSceneOptions& options);

    UICanvas* canvas = nullptr; // owned by the window
};

} // namespace tintora
