/*
 * Opens a history step on construction and closes it at most once: Close empties the pointer
 * before calling EndStep, so a moved-from or closed object has nothing left to close.
 */
#include "engine/paint/PaintStep.h"

#include "engine/paint/PaintStateManager.h"

#include <utility>

namespace tintora {

PaintStep::PaintStep() : PaintStep(PaintStateManager::Current()) {}

PaintStep::PaintStep(PaintStateManager& h) : history(&h) {
    history->BeginStep();
}

PaintStep::~PaintStep() {
    Close();
}

PaintStep::PaintStep(PaintStep&& other) noexcept : history(std::exchange(other.history, nullptr)) {}

PaintStep& PaintStep::operator=(PaintStep&& other) noexcept {
    if (this != &other) {
        // The step held so far must close first; once its pointer is overwritten nothing could end
        // it.
        Close();
        history = std::exchange(other.history, nullptr);
    }
    return *this;
}

void PaintStep::Close() {
    if (history)
        std::exchange(history, nullptr)->EndStep();
}

} // namespace tintora
