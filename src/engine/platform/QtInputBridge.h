#pragma once
// Translates Qt input events of a view into the engine's per-frame input, converting
// positions once to pixels with the origin at the bottom left and y up. Mouse events
// synthesised from touch are ignored (touches arrive as touches).

class QEvent;

namespace tintora {

class Input;

class QtInputBridge {
public:
    explicit QtInputBridge(Input& input) : input(&input) {}
    // View height in device-independent pixels, for the y flip.
    void SetViewHeight(int height) { viewHeight = height; }
    // Returns true when the event was input and was queued.
    bool Handle(QEvent* event);

private:
    Input* input;
    int viewHeight = 1;
};

} // namespace tintora
