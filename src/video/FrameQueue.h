#pragma once
// FrameQueue: frames on their way from the thread that draws them to the one that encodes
// them. At most MaxWaiting wait, so drawing never runs far ahead of encoding; a failure on
// either side stops both. Any thread.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

namespace tintora {

class FrameQueue {
public:
    static constexpr std::size_t MaxWaiting = 3;

    // Waits for room; false once the queue failed.
    bool Push(const std::vector<std::uint8_t>& frame);
    // Waits for a frame; false when closed and empty, or failed.
    bool Pop(std::vector<std::uint8_t>& frame);
    // No more frames will come.
    void Close();
    void Fail();
    bool Failed();

private:
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::vector<std::uint8_t>> waiting;
    bool closed = false;
    bool failed = false;
};

} // namespace tintora
