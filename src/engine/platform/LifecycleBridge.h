#pragma once
// Turns the desktop's application and window state into the engine's lifecycle
// notifications: window minimised or hidden -> pause(true), shown again -> pause(false),
// focus changes -> focus, last window closed / SIGTERM / SIGINT -> quit. Signals are
// forwarded to the main thread through a self-pipe, so handlers run no engine code.

#include <QObject>

class QSocketNotifier;
class QWindow;

namespace tintora {

class AppContext;

class LifecycleBridge : public QObject {
    Q_OBJECT
public:
    explicit LifecycleBridge(AppContext& context, QObject* parent = nullptr);
    ~LifecycleBridge() override;
    // Follows this window's visibility for pause and resume.
    void Watch(QWindow* window);
    // Raises quit (once) and asks Qt to leave its event loop.
    void Quit();

private:
    void OnSignal();
    void InstallSignalHandlers();

    AppContext* context;
    QSocketNotifier* notifier = nullptr;
};

} // namespace tintora
