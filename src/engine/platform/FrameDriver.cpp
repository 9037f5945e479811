#include "engine/platform/FrameDriver.h"

#include "engine/core/AppContext.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/TimeState.h"

#include <algorithm>

namespace tintora {

namespace {
constexpr double kMaxStep = 1.0 / 3.0;
}

FrameDriver::FrameDriver(AppContext& ctx, QObject* parent) : QObject(parent), context(&ctx) {
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, &FrameDriver::Tick);
}

void FrameDriver::Start() {
    clock.start();
    lastNs = clock.nsecsElapsed();
    timer.start(1000 / std::max(1, context->Time().TargetFrameRate()));
}

void FrameDriver::Stop() {
    timer.stop();
}

void FrameDriver::Tick() {
    const qint64 now = clock.nsecsElapsed();
    const double dt = std::min(kMaxStep, (now - lastNs) / 1e9);
    lastNs = now;
    context->Loop().Step(static_cast<float>(dt));
}

} // namespace tintora
