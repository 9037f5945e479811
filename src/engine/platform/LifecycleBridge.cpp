/*
 * Connects Qt's application and window signals, and the process's termination signals, to
 * AppLifecycle. A termination signal writes one byte to a socket pair; the notifier wakes the
 * event loop, and OnSignal then calls Quit on the main thread. Create the bridge after the
 * QGuiApplication, or the focus and quit connections are skipped.
 */
#include "engine/platform/LifecycleBridge.h"

#include "engine/core/AppContext.h"
#include "engine/core/AppLifecycle.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QWindow>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace tintora {

namespace {
// Process-wide because a signal handler gets no object; a later bridge reuses the open pair.
int signalPipe[2] = {-1, -1};

// May interrupt any code, so it does nothing beyond write, which is allowed in a signal handler.
void HandleSignal(int) {
    const char c = 1;
    [[maybe_unused]] auto n = ::write(signalPipe[1], &c, 1);
}
} // namespace

LifecycleBridge::LifecycleBridge(AppContext& ctx, QObject* parent) : QObject(parent), context(&ctx) {
    InstallSignalHandlers();
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            context->Lifecycle().NotifyFocus(state == Qt::ApplicationActive);
        });
        connect(app, &QGuiApplication::lastWindowClosed, this, &LifecycleBridge::Quit);
        // Covers exits that do not go through Quit.
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { context->Lifecycle().NotifyQuit(); });
    }
}

LifecycleBridge::~LifecycleBridge() {
    // Later signals end the process by default again, instead of writing bytes no notifier reads.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
}

void LifecycleBridge::InstallSignalHandlers() {
    // If no pair can be made, the signals keep their existing handling.
    if (signalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &LifecycleBridge::OnSignal);
    struct sigaction sa {};
    sa.sa_handler = HandleSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}

void LifecycleBridge::OnSignal() {
    char c;
    [[maybe_unused]] auto n = ::read(signalPipe[0], &c, 1);
    Quit();
}

void LifecycleBridge::Watch(QWindow* window) {
    connect(window, &QWindow::visibilityChanged, this, [this](QWindow::Visibility v) {
        const bool hidden = v == QWindow::Minimized || v == QWindow::Hidden;
        context->Lifecycle().NotifyPause(hidden);
    });
}

void LifecycleBridge::Quit() {
    // Notified first, while the event loop is still running.
    context->Lifecycle().NotifyQuit();
    QCoreApplication::quit();
}

} // namespace tintora
