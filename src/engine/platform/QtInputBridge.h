#pragma once
// Translates Qt input events of a view into the engine's per-frame input, converting
// positions once to pixels with the origin at the bottom left and y up. Mouse events
// synthesised from touch are ignored (touches arrive as touches). Keys go in with the
// modifiers of their own event and their native scan code; auto-repeats are dropped. A wheel
// turn goes in with its position and modifiers, a double click as a press marked double.

class QEvent;
class QKeyEvent;

namespace tintora {

class Input;

class QtInputBridge {
public:
    explicit QtInputBridge(Input& engineInput) : input(&engineInput) {}
    // View height in device-independent pixels, for the y flip.
    void SetViewHeight(int height) { viewHeight = height; }
    // Returns true when the event was input and was queued.
    bool Handle(QEvent* event);
    // Queues a key press or release for any widget that takes keys.
    static void QueueKey(Input& input, const QKeyEvent& event);

private:
    Input* input;
    int viewHeight = 1;
};

} // namespace tintora
