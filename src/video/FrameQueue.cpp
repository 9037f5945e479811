/*
 * Bounded hand-over in which one mutex guards the frames and both flags, and one condition
 * variable wakes either side. Close lets Pop drain what is waiting; Fail makes Push and Pop give
 * up at once.
 */
#include "video/FrameQueue.h"

namespace tintora {

bool FrameQueue::Push(const std::vector<std::uint8_t>& frame) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return failed || waiting.size() < MaxWaiting; });
    if (failed)
        return false;
    waiting.push_back(frame);
    changed.notify_all();
    return true;
}

bool FrameQueue::Pop(std::vector<std::uint8_t>& frame) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return failed || closed || !waiting.empty(); });
    // A closed queue still hands out its waiting frames, while a failed one withholds them.
    if (failed || waiting.empty())
        return false;
    frame = std::move(waiting.front());
    waiting.pop_front();
    changed.notify_all();
    return true;
}

void FrameQueue::Close() {
    std::lock_guard lock(mutex);
    closed = true;
    changed.notify_all();
}

void FrameQueue::Fail() {
    std::lock_guard lock(mutex);
    failed = true;
    changed.notify_all();
}

bool FrameQueue::Failed() {
    std::lock_guard lock(mutex);
    return failed;
}

} // namespace tintora
