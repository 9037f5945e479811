#pragma once
// Per-frame input state: the pointer, mouse buttons, the wheel, keys and touches.
// Positions are screen pixels with the origin at the bottom left and y up. The platform
// boundary queues raw events (Queue*); BeginFrame, called by the frame loop, turns them
// into this frame's state. A press and release inside one frame still shows the press in
// that frame and the release in the next, so no click is lost. Main thread only.
//
// Keys: every press (auto-repeats are not queued) is listed in KeyPresses with the
// modifiers its own event carried, in arrival order, so a chord typed faster than a frame
// keeps its modifiers and two presses in one frame count twice. A release is matched to its
// press by the native key when one is given (the same physical key may be pressed as one
// key code and released as another, as '+' and '=' are), else by the key code.
//
// A window that is hidden or loses focus receives no releases: ReleaseAll makes every held
// key and button released and every touch cancelled, in order with the events queued
// before it.

#include "engine/core/Math.h"

#include <map>
#include <set>
#include <vector>

namespace tintora {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// Modifier keys held when a key went down, as bits.
enum KeyModifier : unsigned {
    NoModifier = 0,
    ShiftModifier = 1u << 0,
    ControlModifier = 1u << 1,
    AltModifier = 1u << 2,
    MetaModifier = 1u << 3,
};

struct KeyPress {
    int key = 0;
    unsigned modifiers = NoModifier;

    bool Has(KeyModifier m) const { return (modifiers & m) != 0; }
};

// One wheel event: its turn in notches (120 eighths of a degree; a trackpad's fine deltas are
// fractions), where the pointer was and the modifiers the event carried.
struct WheelStep {
    Vec2 delta;
    Vec2 position;
    unsigned modifiers = NoModifier;

    bool Has(KeyModifier m) const { return (modifiers & m) != 0; }
};

class Input {
public:
    // Raw events from the platform (screen pixels, bottom-left origin).
    void QueuePointerMove(Vec2 position);
    // `doubleClick`: the press is the second of a double click.
    void QueueMouseButton(int button, bool down, Vec2 position, bool doubleClick = false);
    // A wheel turn at the current pointer, or at `position` with the event's modifiers.
    void QueueWheel(Vec2 delta);
    void QueueWheel(Vec2 delta, Vec2 position, unsigned modifiers = NoModifier);
    // `nativeKey`, when not 0, identifies the physical key (a scan code).
    void QueueKey(int key, bool down, unsigned modifiers = NoModifier, int nativeKey = 0);
    void QueueTouch(int fingerId, TouchPhase phase, Vec2 position);
    // The window stopped receiving input (hidden, or focus lost).
    void ReleaseAll();
    void SetScreenSize(int width, int height);

    void BeginFrame();

    Vec2 MousePosition() const { return mousePosition; }
    bool GetMouseButton(int button) const { return held.count(button) != 0; }
    bool GetMouseButtonDown(int button) const { return pressed.count(button) != 0; }
    bool GetMouseButtonUp(int button) const { return released.count(button) != 0; }
    // A press of this frame was the second of a double click.
    bool GetMouseButtonDoubleClick(int button) const { return doubleClicked.count(button) != 0; }
    // This frame's wheel turns summed, and one by one (oldest first).
    Vec2 MouseScrollDelta() const { return scroll; }
    const std::vector<WheelStep>& WheelSteps() const { return wheelSteps; }
    bool GetKey(int key) const { return keysHeld.count(key) != 0; }
    bool GetKeyDown(int key) const { return keysPressed.count(key) != 0; }
    bool GetKeyUp(int key) const { return keysReleased.count(key) != 0; }
    // This frame's key presses, oldest first.
    const std::vector<KeyPress>& KeyPresses() const { return keyPresses; }
    int TouchCount() const { return static_cast<int>(touches.size()); }
    const Touch& GetTouch(int index) const { return touches.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& Touches() const { return touches; }
    bool TouchSupported() const { return true; }
    // A button, key or finger is down, or events wait for the next frame: the frame loop
    // keeps running (a held key repeats, a held finger may become a long press).
    bool AnythingHeld() const;
    int ScreenWidth() const { return screenWidth; }
    int ScreenHeight() const { return screenHeight; }

    // Mouse buttons as the app's input code numbers them.
    static constexpr int LeftButton = 0;
    static constexpr int RightButton = 1;
    static constexpr int MiddleButton = 2;

private:
    struct RawEvent {
        enum class Kind { Move, Button, Wheel, Key, Touch, ReleaseAll } kind;
        int code = 0;
        bool down = false;
        TouchPhase phase = TouchPhase::Began;
        Vec2 position;
        unsigned modifiers = NoModifier;
        int nativeKey = 0;
        // Wheel: where it turned, when known (the pointer moves there).
        Vec2 at;
        bool hasAt = false;
        // Button: the second press of a double click.
        bool doubleClick = false;
    };
    void ApplyKey(const RawEvent& e);
    void ReleaseKey(int key);
    void ReleaseButton(int button);
    void EndTouch(int fingerId, TouchPhase phase, const Vec2* position);
    void ApplyReleaseAll();

    std::vector<RawEvent> queue;

    Vec2 mousePosition;
    std::set<int> held, pressed, released, pendingRelease, doubleClicked;
    std::set<int> keysHeld, keysPressed, keysReleased, pendingKeyRelease;
    // Native key of a held key -> the key code it was pressed as.
    std::map<int, int> heldByNativeKey;
    std::vector<KeyPress> keyPresses;
    Vec2 scroll;
    std::vector<WheelStep> wheelSteps;
    std::vector<Touch> touches;
    std::map<int, TouchPhase> pendingTouchEnd;
    int screenWidth = 1080;
    int screenHeight = 1920;
};

} // namespace tintora
