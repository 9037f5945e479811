#pragma once
// BusStandIn<T>: hosts a stand-in for a desktop service on the private session bus, on a
// thread of its own (the code under test may wait for the answer on the main thread), under
// `serviceName` at `path`, with all of T's public slots exported. The service goes away
// with the host.

#include "support/PrivateSessionBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QMetaObject>
#include <QThread>

#include <memory>

namespace tintora::test {

template <class T> class BusStandIn {
public:
    BusStandIn(const QString& serviceName, const QString& objectPath)
        : name(serviceName), connection(QDBusConnection::connectToBus(PrivateSessionBus::Get().Address(),
                                                                      "standin-" + serviceName)) {
        thread.start();
        object = std::make_unique<T>();
        object->moveToThread(&thread);
        registered = connection.isConnected() &&
                     connection.registerObject(objectPath, object.get(), QDBusConnection::ExportAllSlots) &&
                     connection.registerService(serviceName);
    }
    ~BusStandIn() {
        connection.unregisterService(name);
        QDBusConnection::disconnectFromBus("standin-" + name);
        // The object is destroyed on its own thread, then the thread stops.
        T* raw = object.release();
        QMetaObject::invokeMethod(
            raw, [raw] { delete raw; }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }
    BusStandIn(const BusStandIn&) = delete;
    BusStandIn& operator=(const BusStandIn&) = delete;

    bool Registered() const { return registered; }
    T& Service() { return *object; }
    // Sends a signal of the service, as the real one would.
    void Emit(const QDBusMessage& signal) { connection.send(signal); }

private:
    QString name;
    QDBusConnection connection;
    QThread thread;
    std::unique_ptr<T> object;
    bool registered = false;
};

} // namespace tintora::test
