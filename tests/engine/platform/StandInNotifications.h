#pragma once
// A stand-in for the desktop's notification service (org.freedesktop.Notifications) that
// records each Notify call and answers with ids 1, 2, 3... Calls arrive on the stand-in's
// thread; read them with Calls().

#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <vector>

namespace tintora::test {

class StandInNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Call {
        QString appName;
        uint replacesId = 0;
        QString icon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int timeout = 0;
    };

    std::vector<Call> Calls() const {
        QMutexLocker lock(&mutex);
        return calls;
    }

public slots:
    uint Notify(const QString& appName, uint replacesId, const QString& icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int timeout) {
        QMutexLocker lock(&mutex);
        calls.push_back({appName, replacesId, icon, summary, body, actions, hints, timeout});
        return static_cast<uint>(calls.size());
    }

private:
    mutable QMutex mutex;
    std::vector<Call> calls;
};

} // namespace tintora::test
