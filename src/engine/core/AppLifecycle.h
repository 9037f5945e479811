#pragma once
// App lifecycle notifications, raised on the main thread: pause (true when the window is
// minimised or hidden, false when shown again), focus, and quit (window closed, SIGTERM,
// SIGINT). Each notification is raised as an event and delivered to every live component.

#include "engine/core/Event.h"

namespace tintora {

class Scene;

class AppLifecycle {
public:
    explicit AppLifecycle(Scene& scene) : scene(&scene) {}

    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    // Raised once per run; later calls do nothing.
    void NotifyQuit();

    bool IsPaused() const { return paused; }
    bool HasQuit() const { return quit; }

    Event<bool> OnPause;
    Event<bool> OnFocus;
    Event<> OnQuit;

private:
    Scene* scene;
    bool paused = false;
    bool quit = false;
};

} // namespace tintora
