#pragma once
// PrivateSessionBus: a session bus of the test's own (dbus-daemon started once per test
// process, stopped at its end), so that tests of the desktop services never reach the
// desktop the tests run on. Get() also sets DBUS_SESSION_BUS_ADDRESS, which Qt reads at the
// first use of the session bus: call it before anything touches the bus. Without
// dbus-daemon, Running() is false and Reason() says why (for a GTEST_SKIP).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <functional>
#include <string>

namespace tintora::test {

class PrivateSessionBus {
public:
    static PrivateSessionBus& Get() {
        static PrivateSessionBus bus;
        return bus;
    }

    bool Running() const { return !address.isEmpty(); }
    const std::string& Reason() const { return reason; }
    const QString& Address() const { return address; }

    // Runs the main thread's events until `done` holds or `ms` pass; returns `done()`.
    static bool WaitUntil(const std::function<bool()>& done, int ms = 5000) {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(2);
        }
        return done();
    }

private:
    PrivateSessionBus() {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "tintora-bus-test";
            static char* argv[] = {name, nullptr};
            new QCoreApplication(argc, argv); // lives for the process
        }
        daemon.start(QStringLiteral("dbus-daemon"),
                     {"--session", "--print-address", "--nofork", "--nopidfile"});
        if (!daemon.waitForStarted(5000)) {
            reason = "dbus-daemon could not be started (scripts/setup.sh installs it): " +
                     daemon.errorString().toStdString();
            return;
        }
        if (!daemon.waitForReadyRead(5000)) {
            reason = "dbus-daemon printed no address";
            return;
        }
        address = QString::fromUtf8(daemon.readLine()).trimmed();
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
    }
    ~PrivateSessionBus() {
        if (daemon.state() != QProcess::NotRunning) {
            daemon.terminate();
            daemon.waitForFinished(2000);
        }
    }

    QProcess daemon;
    QString address;
    std::string reason;
};

} // namespace tintora::test
