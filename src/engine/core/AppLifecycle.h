#pragma once
// App lifecycle notifications, raised on the main thread: pause (true when the window is
// minimised or hidden, false when shown again), focus, and quit (window closed, SIGTERM,
// SIGINT). Each notification is raised as an event and delivered to every live component.
//
// Shutting down: from the quit notification on, or once the context starts tearing the scene
// down, the app is ending. Components disabled or destroyed then must not open UI or
// request services, since the window and its widgets may already be gone.

#include "engine/core/Event.h"

namespace tintora {

class Scene;

class AppLifecycle {
public:
    explicit AppLifecycle(Scene& appScene) : scene(&appScene) {}

    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    // Raised once per run; later calls do nothing.
    void NotifyQuit();

    bool IsPaused() const { return paused; }
    bool HasQuit() const { return quit; }
    bool IsShuttingDown() const { return quit || endingContext; }
    // Marks the teardown of the context; raises nothing.
    void NotifyShutdown() { endingContext = true; }

    Event<bool> OnPause;
    Event<bool> OnFocus;
    Event<> OnQuit;

private:
    Scene* scene;
    bool paused = false;
    bool quit = false;
    bool endingContext = false;
};

} // namespace tintora
