#pragma once
// AppContext: the one object that holds everything the app treats as process-wide —
// the scene, the frame loop, what it is needed for and its clocks, routines, tweens, input, preferences, the
// log, the platform profile and lifecycle notifications, plus typed slotTable for the app's
// own class-wide state (single-instance caches, class-wide events, pools).
//
// Constructing a context makes it current; destroying it restores the previous one. The
// app builds one in main(); every test builds a fresh one, so nothing leaks between
// tests. The current context is per thread: a worker thread may build a context of its
// own (a video export replays a painting in one), and never sees the app's. Each context
// is used only by the thread that made it.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace tintora {

class Scene;
class FrameLoop;
class FrameDemand;
class TimeState;
class RoutineScheduler;
class TweenManager;
class Input;
class Preferences;
class Logger;
class AppLifecycle;
class Resources;
class IClock;
struct PlatformProfile;

struct AppContextOptions {
    // Persistent data folder; empty keeps preferences in memory and the log on stderr only.
    std::string dataFolder;
    // Gallery folder for images saved to the user's pictures; may stay empty in tests.
    std::string galleryFolder;
    // Extra resource roots searched before the built-in ones.
    std::vector<std::string> resourceRoots;
    // Write the log to stderr (tests keep warnings and errors only).
    bool logToStderr = true;
    // The log file is "<data folder>/logs/<logName>.log"; the app names it after itself.
    std::string logName = "app";
};

class AppContext {
public:
    explicit AppContext(AppContextOptions options = {});
    ~AppContext();
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    // The current context. Calling it with none is a programming error (aborts).
    static AppContext& Current();
    static bool HasCurrent();

    const AppContextOptions& Options() const { return options; }
    const std::string& DataFolder() const { return options.dataFolder; }
    const std::string& GalleryFolder() const { return options.galleryFolder; }

    Scene& GetScene() { return *scene; }
    FrameLoop& Loop() { return *loop; }
    FrameDemand& Demand() { return *demand; }
    TimeState& Time() { return *time; }
    RoutineScheduler& Routines() { return *routines; }
    TweenManager& Tweens() { return *tweens; }
    Input& GetInput() { return *input; }
    Preferences& Prefs();
    Logger& Log() { return *logger; }
    AppLifecycle& Lifecycle() { return *lifecycle; }
    Resources& GetResources() { return *resources; }
    PlatformProfile& Profile() { return *profile; }
    IClock& Clock() { return *clock; }
    void SetClock(std::shared_ptr<IClock> value);

    // A value of type T owned by this context, made with T's default constructor on first
    // use. Slots are destroyed in reverse order of creation, after the scene.
    template <class T> T& Slot() {
        auto it = slotTable.find(std::type_index(typeid(T)));
        if (it != slotTable.end())
            return *static_cast<T*>(it->second.get());
        auto holder = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
        T* raw = static_cast<T*>(holder.get());
        slotTable.emplace(std::type_index(typeid(T)), holder);
        slotOrder.push_back(std::move(holder));
        return *raw;
    }

    // Runs once when the context ends, before the scene is torn down (last registered first).
    void OnShutdown(std::function<void()> fn) { shutdownHooks.push_back(std::move(fn)); }

private:
    AppContextOptions options;
    AppContext* previous = nullptr;
    std::unique_ptr<Logger> logger;
    std::unique_ptr<PlatformProfile> profile;
    std::shared_ptr<IClock> clock;
    std::unique_ptr<TimeState> time;
    std::unique_ptr<Input> input;
    std::unique_ptr<Preferences> prefs;
    std::unique_ptr<Resources> resources;
    std::unique_ptr<AppLifecycle> lifecycle;
    std::unique_ptr<RoutineScheduler> routines;
    std::unique_ptr<TweenManager> tweens;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<FrameLoop> loop;
    std::unique_ptr<FrameDemand> demand;
    std::unordered_map<std::type_index, std::shared_ptr<void>> slotTable;
    std::vector<std::shared_ptr<void>> slotOrder;
    std::vector<std::function<void()>> shutdownHooks;
};

} // namespace tintora
