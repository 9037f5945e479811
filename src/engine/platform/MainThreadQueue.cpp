#include "engine/platform/MainThreadQueue.h"

#include "engine/core/AppContext.h"
#include "engine/core/FrameDemand.h"
#include "engine/core/GameObject.h"
#include "engine/core/TimeState.h"

#include <vector>

namespace tintora {

namespace {

struct PendingTask {
    long long postedFrame;
    double dueTime;
    MainThreadQueue::Task task;
};

struct QueueState {
    std::vector<PendingTask> tasks;
    Ref<Component> pump;
};

class QueuePump : public Component {
public:
    void Update() override { Drain(); }

    static void Drain() {
        auto& state = AppContext::Current().Slot<QueueState>();
        const long long frame = Time::FrameCount();
        const double now = Time::UnscaledTime();
        // Take the due tasks out first: a task may post more, which wait for a later frame.
        std::vector<PendingTask> due;
        std::erase_if(state.tasks, [&](PendingTask& t) {
            if (t.postedFrame >= frame || t.dueTime > now + 1e-9)
                return false;
            due.push_back(std::move(t));
            return true;
        });
        for (auto& t : due) {
            if (t.task)
                t.task();
        }
        AskForDue(state);
    }

    // A task posted in this frame runs in the next; a delayed one wakes the loop when due.
    static void AskForDue(const QueueState& state) {
        FrameDemand& demand = AppContext::Current().Demand();
        const long long frame = Time::FrameCount();
        for (const PendingTask& t : state.tasks) {
            if (t.postedFrame >= frame)
                demand.KeepRunning("posted task");
            else
                demand.WakeAt(t.dueTime);
        }
    }
};

void EnsurePump(QueueState& state) {
    if (state.pump)
        return;
    auto go = GameObject::Create("[MainThreadQueue]");
    go->dontDestroyOnLoad = true;
    state.pump = go->AddComponent<QueuePump>();
}

} // namespace

void MainThreadQueue::Post(Task task, double delaySeconds) {
    auto& state = AppContext::Current().Slot<QueueState>();
    EnsurePump(state);
    state.tasks.push_back({Time::FrameCount(), Time::UnscaledTime() + (delaySeconds > 0 ? delaySeconds : 0.0),
                           std::move(task)});
    // Posted from outside a frame (a finished load, a reply), it needs a frame to run in.
    AppContext::Current().Demand().Wake();
}

int MainThreadQueue::PendingCount() {
    return static_cast<int>(AppContext::Current().Slot<QueueState>().tasks.size());
}

} // namespace tintora
