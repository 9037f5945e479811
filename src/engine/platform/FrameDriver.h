#pragma once
// Drives the frame loop from a precise Qt timer at the target frame rate while frames are
// needed (engine/core/FrameDemand), and sleeps otherwise: no timer at all, or one single
// shot for the earliest due time. Input and window events wake it; the first frame after a
// sleep advances the clocks by the whole time slept, before the event is handed on, so
// timers on the frame clock and handlers that read it see the real time. While running,
// a stall is capped so it does not become one huge step.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace tintora {

class AppContext;

class FrameDriver : public QObject {
    Q_OBJECT
public:
    explicit FrameDriver(AppContext& context, QObject* parent = nullptr);
    ~FrameDriver() override;
    void Start();
    void Stop();

    bool Asleep() const { return asleep; }
    // Frames run since Start (diagnosis and benchmarks).
    long long Frames() const { return frames; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Tick();
    void Sleep(double wakeAt);
    void WakeSoon();
    void WakeNow();

    AppContext* context;
    QTimer timer;
    QTimer wakeTimer;
    QElapsedTimer clock;
    qint64 lastNs = 0;
    long long frames = 0;
    int tailFrames = 0;
    bool started = false;
    bool asleep = false;
    bool stepping = false;
    bool traceSleep = false;
};

} // namespace tintora
