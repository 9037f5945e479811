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
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace tintora {

namespace {
// The copies a count works on. They are kept for the next save once the count is done: a
// fresh 20 MB buffer costs the main thread its page faults, a reused one only the copy.
struct Buffers {
    std::vector<std::int32_t> ids;
    std::vector<std::uint8_t> alpha;
};

struct Pool {
    std::mutex mutex;
    std::vector<std::unique_ptr<Buffers>> free;

    std::unique_ptr<Buffers> Take() {
        std::lock_guard lock(mutex);
        if (free.empty())
            return std::make_unique<Buffers>();
        auto b = std::move(free.back());
        free.pop_back();
        return b;
    }
    void Give(std::unique_ptr<Buffers> b) {
        std::lock_guard lock(mutex);
        if (free.size() < 2)
            free.push_back(std::move(b));
    }
};

struct CounterState {
    ProgressCounter::Runner runner;
    // Counts finishing after this context is gone are dropped: they look at it first.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    // Counts still running. The context waits for them when it ends, so that none writes
    // into a data folder its owner has moved on from (a test's temporary folder).
    std::shared_ptr<std::atomic<int>> running = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<Pool> pool = std::make_shared<Pool>();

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

// The painting's alpha, one byte a pixel: a quarter of its pixels to copy.
void CopyAlpha(const Texture2D& painting, std::vector<std::uint8_t>& alpha) {
    const std::size_t n = static_cast<std::size_t>(painting.Width()) * painting.Height();
    alpha.resize(n);
    const std::uint8_t* from = painting.Data() + 3;
    std::uint8_t* to = alpha.data();
    for (std::size_t i = 0; i < n; ++i)
        to[i] = from[i * 4];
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
    CounterState& state = State();
    struct Job {
        std::string name, file;
        std::unique_ptr<Buffers> buffers;
        int mapWidth, mapHeight, width, height;
    };
    auto job = std::make_shared<Job>(Job{textureName, file, state.pool->Take(), regions.Width(),
                                         regions.Height(), painting.Width(), painting.Height()});
    const auto& ids = regions.Ids();
    job->buffers->ids.resize(ids.size());
    std::memcpy(job->buffers->ids.data(), ids.data(), ids.size() * sizeof(std::int32_t));
    CopyAlpha(painting, job->buffers->alpha);

    const std::weak_ptr<bool> alive = state.alive;
    const std::shared_ptr<std::atomic<int>> running = state.running;
    const std::weak_ptr<Pool> pool = state.pool;
    running->fetch_add(1);
    std::function<void()> work = [job, alive, running, pool] {
        const PictureProgress progress =
            RegionCoverage::Count(job->buffers->ids, job->mapWidth, job->mapHeight,
                                  job->buffers->alpha.data(), job->width, job->height, 1);
        std::string error;
        const bool written = ProgressStore::WriteFile(job->file, progress, &error);
        if (auto p = pool.lock())
            p->Give(std::move(job->buffers));
        QObject* app = QCoreApplication::instance();
        running->fetch_sub(1);
        if (!app)
            return;
        QMetaObject::invokeMethod(
            app,
            [name = job->name, alive, progress, written, error] {
                if (!alive.lock() || !AppContext::HasCurrent())
                    return;
                if (!written)
                    Log::Error("The progress of \"" + name + "\" was not kept: " + error);
                ProgressStore::Remember(name, progress);
            },
            Qt::QueuedConnection);
    };
    if (state.runner)
        state.runner(std::move(work));
    else
        QThreadPool::globalInstance()->start(std::move(work));
    return true;
}

} // namespace tintora
