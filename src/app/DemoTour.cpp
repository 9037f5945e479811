/*
 * Plays a list of steps against the live window and saves a picture after each. Steps are queued
 * with AddStep, then Run performs each action, advances frames through Settle, waits for the
 * step's condition if it has one, and takes the screenshot. A failed screenshot is logged and
 * counted, but the tour goes on.
 */
#include "app/DemoTour.h"

#include "engine/core/AppContext.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/ui/WidgetScreenshot.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QThread>
#include <QWidget>

namespace tintora {

DemoTour::DemoTour(AppContext& ctx, QWidget& w) : context(&ctx), window(&w) {}

void DemoTour::AddStep(std::string name, std::function<void()> action, double settleSeconds,
                       std::function<bool()> until) {
    steps.push_back({std::move(name), std::move(action), settleSeconds, std::move(until)});
}

void DemoTour::Settle(double seconds) {
    // Rounds to whole frames of 1/60 s: 0.5 gives 30. Even 0 seconds steps one frame, so the
    // action can take effect.
    const int frames = std::max(1, static_cast<int>(seconds * 60.0 + 0.5));
    for (int i = 0; i < frames; ++i) {
        context->Loop().Step(1.f / 60.f);
        QCoreApplication::processEvents();
    }
}

int DemoTour::Run(const QString& folder) {
    if (!QDir().mkpath(folder)) {
        Log::Error("Demo: cannot create " + folder.toStdString());
        return 1;
    }
    int failures = 0;
    int index = 1;
    for (const Step& step : steps) {
        if (step.action)
            step.action();
        Settle(step.settleSeconds);
        if (step.until) {
            // Work off the main thread (picture reads) runs on real time: give it that time.
            QElapsedTimer waited;
            waited.start();
            // Running out of time is not a failure: the screenshot is taken anyway.
            while (!step.until() && waited.elapsed() < MaxWaitSeconds * 1000.0) {
                QThread::msleep(5);
                Settle(1.0 / 60.0);
            }
            // Six more frames, for what the condition announced to reach the screen.
            Settle(0.1);
        }
        const QString file = QDir(folder).filePath(
            QString("%1-%2.png").arg(index, 2, 10, QChar('0')).arg(QString::fromStdString(step.name)));
        std::string error;
        if (WidgetScreenshot::Save(*window, file, &error)) {
            written.push_back(file);
        } else {
            Log::Error("Demo: cannot write " + file.toStdString() + ": " + error);
            ++failures;
        }
        // Advances after a failed save too, so a file's number is its step's position: the first
        // step, if named "home", gives 01-home.png.
        ++index;
    }
    return failures == 0 ? 0 : 1;
}

} // namespace tintora
