/*
 * Builds the engine services for one thread, makes them reachable through a per-thread pointer and
 * takes them down in a fixed order. Construction follows the references between services, and
 * teardown keeps the context current until the scene and the slots are gone, so code run by their
 * destruction can still call Current(). Preferences are the exception, made when first asked for.
 */
#include "engine/core/AppContext.h"

#include "engine/core/AppLifecycle.h"
#include "engine/core/Clock.h"
#include "engine/core/FileUtil.h"
#include "engine/core/FrameDemand.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/PlatformProfile.h"
#include "engine/core/Preferences.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/TimeState.h"
#include "engine/core/Tween.h"

#include <cstdio>
#include <cstdlib>

namespace tintora {

namespace {
// Per thread: a worker (a video export) runs its own context beside the app's, and each
// thread sees only the context it made.
thread_local AppContext* current = nullptr;
} // namespace

AppContext::AppContext(AppContextOptions opts) : options(std::move(opts)) {
    // Contexts on one thread nest like a stack: the newest must be destroyed first, or the pointer
    // restored at its end would name the wrong context.
    previous = current;
    current = this;
    logger = std::make_unique<Logger>();
    logger->SetStderrLevel(options.logToStderr ? LogLevel::Info : LogLevel::Warning);
    if (!options.dataFolder.empty())
        logger->OpenFile(FileUtil::Join(options.dataFolder, "logs/" + options.logName + ".log"));
    profile = std::make_unique<PlatformProfile>();
#ifndef NDEBUG
    profile->isDebugBuild = true;
#endif
    clock = std::make_shared<SystemClock>();
    time = std::make_unique<TimeState>();
    input = std::make_unique<Input>();
    resources = std::make_unique<Resources>(options.resourceRoots);
    routines = std::make_unique<RoutineScheduler>();
    tweens = std::make_unique<TweenManager>();
    scene = std::make_unique<Scene>();
    // Keeps a pointer to the scene, so the scene has to exist by now.
    lifecycle = std::make_unique<AppLifecycle>(*scene);
    // A hidden or unfocused window gets no releases: what was held would stay held.
    lifecycle->OnPause.Subscribe([this](bool paused) {
        if (paused)
            input->ReleaseAll();
    });
    lifecycle->OnFocus.Subscribe([this](bool focused) {
        if (!focused)
            input->ReleaseAll();
    });
    loop = std::make_unique<FrameLoop>(*this);
    demand = std::make_unique<FrameDemand>();
}

AppContext::~AppContext() {
    // Comes first so that IsShuttingDown() is already true for hooks and for components disabled
    // or destroyed below.
    lifecycle->NotifyShutdown();
    for (auto it = shutdownHooks.rbegin(); it != shutdownHooks.rend(); ++it)
        (*it)();
    shutdownHooks.clear();
    routines->Clear();
    tweens->Clear();
    scene->Clear();
    // Slots last: scene objects may still have referred to them while being destroyed.
    slotTable.clear();
    // The table's shares are gone, so each pop destroys one slot, newest first. Clearing the
    // vector in one go would not promise that order.
    while (!slotOrder.empty())
        slotOrder.pop_back();
    // Catches routines started by hooks, components or slots during the teardown above.
    routines->Clear();
    current = previous;
}

AppContext& AppContext::Current() {
    if (!current) {
        std::fputs("no AppContext is current: make one before using the engine\n", stderr);
        std::abort();
    }
    return *current;
}

bool AppContext::HasCurrent() {
    return current != nullptr;
}

// An empty data folder yields an empty path; otherwise the file is Preferences.json inside it.
Preferences& AppContext::Prefs() {
    if (!prefs) {
        const std::string path = options.dataFolder.empty()
                                     ? std::string()
                                     : FileUtil::Join(options.dataFolder, "Preferences.json");
        prefs = std::make_unique<Preferences>(path);
    }
    return *prefs;
}

// The context gives up its share of the old clock, so a reference taken earlier from Clock() must
// be fetched again.
void AppContext::SetClock(std::shared_ptr<IClock> value) {
    clock = std::move(value);
}

} // namespace tintora
