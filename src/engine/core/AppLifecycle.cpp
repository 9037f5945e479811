/*
 * Passes app notifications to event subscribers first and to the scene second, dropping repeated
 * pause states and repeated quits.
 */
#include "engine/core/AppLifecycle.h"

#include "engine/core/Scene.h"

namespace tintora {

void AppLifecycle::NotifyPause(bool value) {
    if (paused == value)
        return;
    paused = value;
    OnPause.Raise(value);
    scene->BroadcastPause(value);
}

void AppLifecycle::NotifyFocus(bool focused) {
    OnFocus.Raise(focused);
    scene->BroadcastFocus(focused);
}

void AppLifecycle::NotifyQuit() {
    if (quit)
        return;
    // Set before raising, so a handler that calls NotifyQuit again returns at once.
    quit = true;
    OnQuit.Raise();
    scene->BroadcastQuit();
}

} // namespace tintora
