#include "engine/platform/FrameDriver.h"
#include "engine/core/AppContext.h"
#include "engine/core/TimeState.h"
#include "engine/platform/MainThreadQueue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>

using namespace tintora;

namespace {
QCoreApplication& EnsureApp() {
    if (auto* app = QCoreApplication::instance())
        return *app;
    static int argc = 1;
    static char name[] = "engine_tests";
    static char* argv[] = {name, nullptr};
    static auto* app = new QCoreApplication(argc, argv); // lives for the process
    return *app;
}

// Runs the event loop until `done` holds or `seconds` pass.
bool RunUntil(const std::function<bool()>& done, double seconds) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < seconds * 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

struct TimeOfDelivery : QObject {
    double seen = -1.0;
    bool event(QEvent* e) override {
        if (e->type() != QEvent::KeyPress)
            return QObject::event(e);
        seen = Time::UnscaledTime();
        return true;
    }
};
} // namespace

// With nothing to animate the loop stops after its last frames, a posted task wakes it, and
// an event that arrives while it sleeps finds the frame clock caught up with the real time.
TEST(FrameDriver, SleepsWhenIdleAndWakesCaughtUp) {
    EnsureApp();
    AppContext ctx;
    FrameDriver driver(ctx);
    driver.Start();
    ASSERT_TRUE(RunUntil([&] { return driver.Asleep(); }, 5.0)) << "never went to sleep";
    const long long framesAsleep = driver.Frames();
    RunUntil([] { return false; }, 0.3);
    EXPECT_EQ(driver.Frames(), framesAsleep) << "frames ran while nothing asked for them";

    bool ran = false;
    const double posted = Time::UnscaledTime();
    MainThreadQueue::Post([&] { ran = true; }, 0.2);
    ASSERT_TRUE(RunUntil([&] { return ran; }, 5.0)) << "a posted task never ran";
    EXPECT_GE(Time::UnscaledTime() - posted, 0.2 - 1e-6);

    ASSERT_TRUE(RunUntil([&] { return driver.Asleep(); }, 5.0));
    QElapsedTimer slept;
    slept.start();
    const double before = Time::UnscaledTime();
    QThread::msleep(400);
    TimeOfDelivery receiver;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QCoreApplication::sendEvent(&receiver, &key);
    EXPECT_FALSE(driver.Asleep());
    EXPECT_GE(receiver.seen - before, 0.39) << "the handler saw the clock of before the sleep";
    EXPECT_LE(receiver.seen - before, slept.elapsed() / 1000.0 + 0.25);
    driver.Stop();
}
