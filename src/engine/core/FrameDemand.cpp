/*
 * Gathers the requests for another frame into one pending record, which Take hands over and
 * resets. Within a frame the first KeepRunning reason and the earliest WakeAt time win.
 */
#include "engine/core/FrameDemand.h"

#include <algorithm>

namespace tintora {

void FrameDemand::KeepRunning(const char* why) {
    if (!pending.running)
        pending.why = why;
    pending.running = true;
}

void FrameDemand::WakeAt(double unscaledTime) {
    pending.wakeAt = std::min(pending.wakeAt, unscaledTime);
}

void FrameDemand::Wake() {
    KeepRunning("woken");
    if (waker)
        waker();
}

void FrameDemand::SetWaker(std::function<void()> value) {
    waker = std::move(value);
}

FrameDemand::Need FrameDemand::Take() {
    Need need = pending;
    pending = Need{};
    return need;
}

} // namespace tintora
