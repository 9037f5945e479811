#pragma once
// Fps: a frame-rate readout for development. When it starts it raises its label above the
// rest of the window; then every 0.1 seconds `count` becomes 1 / the last frame's unscaled
// duration, and each frame the label reads "FPS: " and `count` rounded to a whole number
// (halves to even), in the window rectangle x 5, y 200, 100 x 25 pixels (from the top left).
// Main thread only.

#include "framework/BaseUI.h"

#include <QString>

namespace tintora {

class Fps : public BaseUI {
public:
    float count = 0.f;

    // "FPS: " + `value` rounded half to even.
    static QString Text(float value);

    void Start() override;
    void Update() override;

private:
    Routine Sample();
};

} // namespace tintora
