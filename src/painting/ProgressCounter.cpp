#include "painting/ProgressCounter.h"

#include "catalogue/DrawingFolder.h"
#include "catalogue/ProgressStore.h"
#include "engine/core/AppContext.h"
#include "engine/core/Log.h"
#include "engine/gfx/Texture2D.h"
#include "painting/RegionCoverage.h"
#include "painting/RegionMap.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <memory>
#include <vector>

namespace tintora {

namespace {
struct CounterState {
    ProgressCounter::Runner runner;
    // Counts finishing after this context is gone are dropped: they look at it first.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    // Counts still running. The context waits for them when it ends, so that none writes
    // into a data folder its owner has moved on from (a test's temporary folder).
    std::shared_ptr<std::atomic<int>> running = std::make_shared<std::atomic<int>>(0);

    CounterState() = default;
    CounterState(const CounterState&) = delete;
    CounterState& operator=(const CounterState&) = delete;
    ~CounterState() {
        QElapsedTimer clock;
        clock.start();
        while (running->load() > 0 && clock.elapsed() < 10000)
            QThread::msleep(1);
    }
};

CounterState& State() {
    return AppContext::Current().Slot<CounterState>();
}
} // namespace

void ProgressCounter::SetRunner(Runner runner) {
    State().runner = std::move(runner);
}

bool ProgressCounter::Start(const std::string& textureName, const RegionMap& regions,
                            const Texture2D& painting) {
    if (regions.IsEmpty() || painting.Format() != TextureFormat::RGBA32 || !painting.Data())
        return false;
    const std::string file = ProgressStore::FileFor(DrawingFolder::Path(), textureName);
    if (file.empty())
        return false;
    struct Job {
        std::string name, file;
        std::vector<std::int32_t> ids;
        int mapWidth, mapHeight;
        std::vector<std::uint8_t> rgba;
        int width, height;
    };
    const std::uint8_t* pixels = painting.Data();
    auto job = std::make_shared<Job>(
        Job{textureName, file, regions.Ids(), regions.Width(), regions.Height(),
            std::vector<std::uint8_t>(pixels, pixels + static_cast<std::size_t>(painting.Stride()) *
                                                           painting.Height()),
            painting.Width(), painting.Height()});
    const std::weak_ptr<bool> alive = State().alive;
    const std::shared_ptr<std::atomic<int>> running = State().running;
    running->fetch_add(1);
    std::function<void()> work = [job, alive, running] {
        const PictureProgress progress = RegionCoverage::Count(job->ids, job->mapWidth, job->mapHeight,
                                                               job->rgba.data(), job->width, job->height);
        std::string error;
        const bool written = ProgressStore::WriteFile(job->file, progress, &error);
        QObject* app = QCoreApplication::instance();
        running->fetch_sub(1);
        if (!app)
            return;
        QMetaObject::invokeMethod(
            app,
            [job, alive, progress, written, error] {
                if (!alive.lock() || !AppContext::HasCurrent())
                    return;
                if (!written)
                    Log::Error("The progress of \"" + job->name + "\" was not kept: " + error);
                ProgressStore::Remember(job->name, progress);
            },
            Qt::QueuedConnection);
    };
    if (const Runner& runner = State().runner)
        runner(std::move(work));
    else
        QThreadPool::globalInstance()->start(std::move(work));
    return true;
}

} // namespace tintora
