/*
 * Alternates between a repeating timer that steps the frame loop and a sleep in which that timer
 * is stopped. Tick runs one step, then reads the demand to choose between another frame, a
 * countdown of tail frames, and Sleep. A due time or the demand's waker leads out through
 * WakeSoon, which restarts the timer; an input or window event leads out through WakeNow, which
 * ticks at once. The asleep flag stays set until that first tick, which uses it to choose the
 * uncapped step.
 */
#include "engine/platform/FrameDriver.h"

#include "engine/core/AppContext.h"
#include "engine/core/FrameDemand.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/TimeState.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>
#include <cmath>

namespace tintora {

namespace {
// Longest step in seconds while running: a 2 s stall advances the clocks by a third of a second, a
// 2 s sleep by all 2 s.
constexpr double kMaxStep = 1.0 / 3.0;
// Frames run after the last one that asked for more: state read by polling (a button that
// mirrors the current colour, a layout that follows the banner) settles within them.
constexpr int kTailFrames = 12;

// Events that change what a frame would see: input, and the window's size and state.
bool Wakes(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::WindowStateChange:
    case QEvent::ApplicationStateChange:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::DragEnter:
    case QEvent::Drop:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}
} // namespace

FrameDriver::FrameDriver(AppContext& ctx, QObject* parent)
    : QObject(parent), context(&ctx), traceSleep(qEnvironmentVariableIsSet("TINTORA_TRACE_FRAMES")) {
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, &FrameDriver::Tick);
    wakeTimer.setSingleShot(true);
    wakeTimer.setTimerType(Qt::PreciseTimer);
    connect(&wakeTimer, &QTimer::timeout, this, &FrameDriver::WakeSoon);
}

FrameDriver::~FrameDriver() {
    Stop();
}

void FrameDriver::Start() {
    clock.start();
    lastNs = clock.nsecsElapsed();
    started = true;
    asleep = false;
    tailFrames = kTailFrames;
    context->Demand().SetWaker([this] { WakeSoon(); });
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
    // Whole milliseconds: 60 frames a second gives 1000 / 60 = 16. The lower bound of 1 prevents a
    // division by zero.
    timer.start(1000 / std::max(1, context->Time().TargetFrameRate()));
}

void FrameDriver::Stop() {
    if (!started)
        return;
    started = false;
    timer.stop();
    wakeTimer.stop();
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    // The waker captures this driver, so it must go before the driver does; the context is touched
    // only while it is still the current one.
    if (AppContext::HasCurrent() && &AppContext::Current() == context)
        context->Demand().SetWaker({});
}

void FrameDriver::Tick() {
    const qint64 now = clock.nsecsElapsed();
    const double slept = (now - lastNs) / 1e9;
    // After a sleep the clocks catch up with all of it; a stall while running is capped.
    const double dt = asleep ? slept : std::min(kMaxStep, slept);
    lastNs = now;
    asleep = false;
    stepping = true;
    context->Loop().Step(static_cast<float>(dt));
    stepping = false;
    ++frames;
    const FrameDemand::Need need = context->Demand().Take();
    if (need.running) {
        tailFrames = kTailFrames;
        return;
    }
    // After a running frame, twelve idle frames count this down to 0 and the thirteenth sleeps;
    // input or new demand refills it.
    if (tailFrames > 0) {
        --tailFrames;
        return;
    }
    Sleep(need.wakeAt);
}

void FrameDriver::Sleep(double wakeAt) {
    timer.stop();
    asleep = true;
    if (std::isfinite(wakeAt)) {
        const double inSeconds = std::max(0.0, wakeAt - context->Time().UnscaledTime());
        // Rounding up keeps the timer from aiming before the due time: 1.2 ms left becomes 2. A
        // time already past gives 0.
        wakeTimer.start(static_cast<int>(std::ceil(inSeconds * 1000.0)));
    }
    if (traceSleep)
        Log::Info(std::isfinite(wakeAt) ? "frames: asleep until " + std::to_string(wakeAt)
                                        : "frames: asleep");
}

void FrameDriver::WakeSoon() {
    if (!started || !asleep || timer.isActive())
        return;
    wakeTimer.stop();
    tailFrames = kTailFrames;
    // The first tick, a frame's time from now, catches the clocks up (still marked asleep).
    timer.start(1000 / std::max(1, context->Time().TargetFrameRate()));
}

void FrameDriver::WakeNow() {
    wakeTimer.stop();
    tailFrames = kTailFrames;
    Tick();
    // The timer already runs if WakeSoon started it before this event came; restarting it would
    // postpone the next frame.
    if (!timer.isActive())
        timer.start(1000 / std::max(1, context->Time().TargetFrameRate()));
}

bool FrameDriver::eventFilter(QObject* watched, QEvent* event) {
    if (started && asleep && !stepping && Wakes(event->type())) {
        if (traceSleep)
            Log::Info("frames: woken by event " + std::to_string(static_cast<int>(event->type())));
        WakeNow();
    } else if (started && !asleep && Wakes(event->type())) {
        tailFrames = kTailFrames;
    }
    // The base filter returns false, so the event still reaches its receiver after the tick.
    return QObject::eventFilter(watched, event);
}

} // namespace tintora
