/*
 * Plays the screen saver service for tests: the slots take the calls, and the accessors let a test
 * see what arrived. Both sides share two lists under one mutex, and the accessors return copies,
 * so a test can read while calls still come in.
 */
#pragma once
// A stand-in for the desktop's screen saver service (org.freedesktop.ScreenSaver): Inhibit
// answers cookie 41, 42... or, when told to refuse, an error; UnInhibit is recorded.

#include <QDBusContext>
#include <QDBusMessage>
#include <QMutex>
#include <QObject>

#include <atomic>
#include <vector>

namespace tintora::test {

// QDBusContext gives a slot access to the call being handled, which sendErrorReply() needs.
class StandInScreenSaver : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public:
    // Atomic because Inhibit() reads it before taking the mutex.
    std::atomic<bool> refuse{false};

    std::vector<QString> Inhibitors() const {
        QMutexLocker lock(&mutex);
        return inhibitors;
    }
    std::vector<uint> Released() const {
        QMutexLocker lock(&mutex);
        return released;
    }

public slots:
    uint Inhibit(const QString& applicationName, const QString& reason) {
        if (refuse) {
            sendErrorReply(QDBusError::AccessDenied, QStringLiteral("not allowed here"));
            // The error has already been sent as the reply, so this value doesn't reach the
            // caller.
            return 0;
        }
        QMutexLocker lock(&mutex);
        inhibitors.push_back(applicationName + ": " + reason);
        // Counted after the push, so the first accepted call gets 40 + 1 = 41. A refused call adds
        // nothing and uses up no cookie.
        return 40 + static_cast<uint>(inhibitors.size());
    }
    void UnInhibit(uint cookie) {
        QMutexLocker lock(&mutex);
        released.push_back(cookie);
    }

private:
    mutable QMutex mutex;
    std::vector<QString> inhibitors;
    std::vector<uint> released;
};

} // namespace tintora::test
