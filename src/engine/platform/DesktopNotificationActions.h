#pragma once
// DesktopNotificationActions: listens on the session bus for the notification service's
// ActionInvoked signal and hands each (notification id, action key) to a callback, on the
// main thread. Used by DesktopNotifier.

#include <QObject>
#include <QString>

#include <functional>

namespace tintora {

class DesktopNotificationActions final : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void(unsigned id, const QString& actionKey)>;
    explicit DesktopNotificationActions(Handler handler);
    bool IsListening() const { return listening; }

private slots:
    void ActionInvoked(uint id, const QString& actionKey);

private:
    Handler handler;
    bool listening = false;
};

} // namespace tintora
