#pragma once
// Drives the frame loop from a precise Qt timer at the target frame rate, with the real
// time between frames (capped so a stall does not become one huge step).

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace tintora {

class AppContext;

class FrameDriver : public QObject {
    Q_OBJECT
public:
    explicit FrameDriver(AppContext& context, QObject* parent = nullptr);
    void Start();
    void Stop();

private:
    void Tick();

    AppContext* context;
    QTimer timer;
    QElapsedTimer clock;
    qint64 lastNs = 0;
};

} // namespace tintora
