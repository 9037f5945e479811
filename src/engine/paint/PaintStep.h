#pragma once
// PaintStep: one undo step held open for as long as the object lives (see
// PaintStateManager). Make one when a gesture starts and let it go when the gesture ends: the
// step then closes on every way out — an early return, an exception, the stroke's holder
// going away — and can never be left open. Steps nest (the outermost one counts). Movable,
// not copyable; a moved-from step closes nothing. Must not outlive the history it was opened
// on. Main thread only.

namespace tintora {

class PaintStateManager;

class PaintStep {
public:
    // Opens a step on the current app context's history.
    PaintStep();
    explicit PaintStep(PaintStateManager& history);
    ~PaintStep();
    PaintStep(PaintStep&& other) noexcept;
    PaintStep& operator=(PaintStep&& other) noexcept;
    PaintStep(const PaintStep&) = delete;
    PaintStep& operator=(const PaintStep&) = delete;

private:
    void Close();

    PaintStateManager* history;
};

} // namespace tintora
