// Memory of browsing every category, as a user would:
//
//   browse_memory_bench [--runs N]
//
// Each run is a fresh process state up to the run before (run it alone: the peak is the
// process's, so only the first run's peak is a clean figure; later runs show that browsing
// again costs nothing more). The app's own scene (offscreen, 540 x 960, a fresh data folder,
// a loading screen of 0 s) until home is shown; then for every category of the shipped
// catalogue: its grid opened from home, scrolled to its end in steps of 200 units with 12
// frames at 60 per second each, the loading queue drained, back to home (the back button's
// slide) and frames until home is open and the grid hidden. Prints VmHWM (peak) and VmRSS
// back on home, from /proc/self/status, in MB (2^20 bytes).

#include "app/AppScene.h"
#include "app/MainWindow.h"
#include "catalogue/TextureConfigList.h"
#include "catalogue/TextureManager.h"
#include "engine/core/AppContext.h"
#include "engine/core/FrameLoop.h"
#include "engine/ui/ListScroller.h"
#include "engine/ui/OffscreenApplication.h"
#include "framework/SwitchMenu.h"
#include "framework/UIManager.h"
#include "screens/detail/DetailMenu.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <cstdio>
#include <cstring>
#include <string>

using namespace tintora;

namespace {

constexpr double FrameSeconds = 1.0 / 60.0;

// A field of /proc/self/status in MB.
double StatusMb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1.0;
    const std::string wanted = std::string(field) + ":";
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(wanted.c_str()))
            return line.mid(static_cast<int>(wanted.size())).trimmed().split(' ').front().toDouble() / 1024.0;
    return -1.0;
}

void PacedFrame(AppContext& ctx, QElapsedTimer& clock, qint64& nextFrameNs) {
    ctx.Loop().Step(static_cast<float>(FrameSeconds));
    QCoreApplication::processEvents();
    nextFrameNs += static_cast<qint64>(FrameSeconds * 1e9);
    while (clock.nsecsElapsed() < nextFrameNs) {
        QCoreApplication::processEvents();
        QThread::usleep(200);
    }
}

bool Browse(int run) {
    QTemporaryDir data;
    AppContext ctx({.dataFolder = data.path().toStdString(), .logToStderr = false});
    MainWindow window(ctx);
    window.resize(540, 960);
    AppScene::Build(window, {.dataFolder = data.path().toStdString(), .loadingSeconds = 0.0});
    window.show();
    QElapsedTimer clock;
    clock.start();
    qint64 next = 0;
    const auto runUntil = [&](auto done, int most) {
        for (int f = 0; f < most && !done(); ++f)
            PacedFrame(ctx, clock, next);
        return done();
    };
    if (!runUntil([] { return static_cast<bool>(UIManager::IsSpecificUIShown("HomeMenu")); }, 600)) {
        std::fprintf(stderr, "browse_memory_bench: home never shown\n");
        return false;
    }
    const double startMb = StatusMb("VmRSS");
    const auto catalogue = TextureConfigList::I();
    int pictures = 0;
    for (const auto& category : catalogue->categories) {
        SwitchMenu::Switch("HomeMenu", "DetailMenu", false, {category});
        const auto grid = RefCast<DetailMenu>(UIManager::GetMenu("DetailMenu", false));
        if (!grid || !runUntil([] { return !SwitchMenu::IsSwitching(); }, 600))
            return false;
        for (float y = 0.f; y <= grid->scroller->ScrollSize() + 400.f; y += 200.f) {
            grid->scroller->SetScrollPosition(y);
            for (int f = 0; f < 12; ++f)
                PacedFrame(ctx, clock, next);
        }
        runUntil(
            [] { return TextureManager::LevelItemQueue().empty() && TextureManager::LoadingCount() == 0; },
            3000);
        pictures += static_cast<int>(category->textures.size());
        grid->OnClose();
        if (!runUntil([&] { return !SwitchMenu::IsSwitching() && !grid->gameObject().ActiveSelf(); }, 600))
            return false;
    }
    for (int f = 0; f < 30; ++f) // home settles: its panels' cells load again
        PacedFrame(ctx, clock, next);
    QThreadPool::globalInstance()->waitForDone();
    std::printf(
        "run %d: %zu categories, %d pictures, %.1f s; RSS on home first %.0f MB, peak (VmHWM) %.0f MB, "
        "back home %.0f MB\n",
        run, catalogue->categories.size(), pictures, clock.nsecsElapsed() / 1e9, startMb, StatusMb("VmHWM"),
        StatusMb("VmRSS"));
    std::fflush(stdout);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    OffscreenApplication::Ensure();
    int runs = 1;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::atoi(argv[i + 1]);
    for (int run = 1; run <= runs; ++run)
        if (!Browse(run))
            return 1;
    return 0;
}
