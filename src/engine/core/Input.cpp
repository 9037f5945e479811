/*
 * Turns raw input events into a state that stays the same for a whole frame. The Queue methods and
 * ReleaseAll only append to a queue; BeginFrame clears what belonged to the last frame, applies
 * the releases it held back, and then replays the queue in order. A press and its release that
 * arrive together are split over two frames, so code that looks once per frame sees both.
 */
#include "engine/core/Input.h"

#include <algorithm>

namespace tintora {

void Input::QueuePointerMove(Vec2 p) {
    // The phase is only a filler here; BeginFrame reads it for Touch events alone.
    queue.push_back({RawEvent::Kind::Move, 0, false, TouchPhase::Began, p});
}

void Input::QueueMouseButton(int button, bool down, Vec2 p, bool doubleClick) {
    RawEvent e{RawEvent::Kind::Button, button, down, TouchPhase::Began, p};
    e.doubleClick = doubleClick;
    queue.push_back(e);
}

void Input::QueueWheel(Vec2 delta) {
    queue.push_back({RawEvent::Kind::Wheel, 0, false, TouchPhase::Began, delta});
}

void Input::QueueWheel(Vec2 delta, Vec2 position, unsigned modifiers) {
    queue.push_back(
        {RawEvent::Kind::Wheel, 0, false, TouchPhase::Began, delta, modifiers, 0, position, true});
}

void Input::QueueKey(int key, bool down, unsigned modifiers, int nativeKey) {
    queue.push_back({RawEvent::Kind::Key, key, down, TouchPhase::Began, {}, modifiers, nativeKey});
}

void Input::QueueTouch(int fingerId, TouchPhase phase, Vec2 p) {
    queue.push_back({RawEvent::Kind::Touch, fingerId, false, phase, p});
}

void Input::ReleaseAll() {
    queue.push_back({RawEvent::Kind::ReleaseAll});
}

void Input::SetScreenSize(int width, int height) {
    screenWidth = width;
    screenHeight = height;
}

void Input::ReleaseKey(int key) {
    // Pressed in this very frame: the press stays visible until the next one.
    if (keysPressed.count(key)) {
        pendingKeyRelease.insert(key);
        return;
    }
    if (keysHeld.erase(key))
        keysReleased.insert(key);
}

void Input::ReleaseButton(int button) {
    if (pressed.count(button)) {
        pendingRelease.insert(button);
        return;
    }
    held.erase(button);
    released.insert(button);
}

void Input::EndTouch(int fingerId, TouchPhase phase, const Vec2* position) {
    auto it =
        std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    if (it == touches.end() || it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled)
        return;
    if (position) {
        it->deltaPosition += *position - it->position;
        it->position = *position;
    }
    // A touch that began in this frame keeps Began until the next one. Began at (0, 0) and Ended
    // at (5, 0) together show as Began at (5, 0) with delta (5, 0), then as Ended with no delta,
    // and then the touch is gone.
    if (it->phase == TouchPhase::Began)
        pendingTouchEnd[fingerId] = phase;
    else
        it->phase = phase;
}

// Pairs a release with its press by the physical key, because the code may change in between, for
// example when Shift is let go first. If native key 10 went down as code 33 and comes up as 49,
// code 33 is released. A native key of 0 skips the pairing and uses the code as it is.
void Input::ApplyKey(const RawEvent& e) {
    if (e.down) {
        if (e.nativeKey != 0) {
            // A press of a physical key still held under another code releases that code.
            auto earlier = heldByNativeKey.find(e.nativeKey);
            if (earlier != heldByNativeKey.end() && earlier->second != e.code)
                ReleaseKey(earlier->second);
            heldByNativeKey[e.nativeKey] = e.code;
        }
        keysPressed.insert(e.code);
        keysHeld.insert(e.code);
        // Down, up, down within one frame leaves the key held, so the release held back by the
        // middle event must go. keyPresses still gets both presses.
        pendingKeyRelease.erase(e.code);
        keyPresses.push_back({e.code, e.modifiers});
        return;
    }
    int key = e.code;
    if (e.nativeKey != 0) {
        auto press = heldByNativeKey.find(e.nativeKey);
        if (press != heldByNativeKey.end()) {
            key = press->second;
            heldByNativeKey.erase(press);
        }
    }
    ReleaseKey(key);
}

void Input::ApplyReleaseAll() {
    // Copied because ReleaseKey erases from keysHeld.
    for (int key : std::vector<int>(keysHeld.begin(), keysHeld.end()))
        ReleaseKey(key);
    // With the pairs forgotten, a late key-up falls back to its own code, and ReleaseKey reports
    // nothing for a key no longer held.
    heldByNativeKey.clear();
    for (int button : std::vector<int>(held.begin(), held.end()))
        ReleaseButton(button);
    for (const Touch& t : std::vector<Touch>(touches))
        EndTouch(t.fingerId, TouchPhase::Canceled, nullptr);
}

void Input::BeginFrame() {
    pressed.clear();
    released.clear();
    keysPressed.clear();
    keysReleased.clear();
    keyPresses.clear();
    doubleClicked.clear();
    scroll = {};
    wheelSteps.clear();

    // Releases held back from the previous frame (pressed and released in one frame).
    for (int b : pendingRelease) {
        held.erase(b);
        released.insert(b);
    }
    pendingRelease.clear();
    for (int k : pendingKeyRelease) {
        keysHeld.erase(k);
        keysReleased.insert(k);
    }
    pendingKeyRelease.clear();

    // Touches that ended last frame leave; the rest become stationary until moved.
    std::erase_if(touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // Must come after the reset above, which would turn these phases back into Stationary, and
    // after the removal, so the end is seen for one frame.
    for (const auto& [id, phase] : pendingTouchEnd) {
        auto it = std::find_if(touches.begin(), touches.end(),
                               [wanted = id](const Touch& t) { return t.fingerId == wanted; });
        if (it != touches.end())
            it->phase = phase;
    }
    pendingTouchEnd.clear();

    // The state of a moved-from container is unspecified, so the queue is also cleared to start
    // empty for new events.
    const auto events = std::move(queue);
    queue.clear();
    for (const auto& e : events) {
        switch (e.kind) {
        case RawEvent::Kind::Move:
            mousePosition = e.position;
            break;
        case RawEvent::Kind::Button:
            mousePosition = e.position;
            if (e.down) {
                held.insert(e.code);
                pressed.insert(e.code);
                pendingRelease.erase(e.code);
                if (e.doubleClick)
                    doubleClicked.insert(e.code);
            } else {
                ReleaseButton(e.code);
            }
            break;
        case RawEvent::Kind::Wheel:
            // In a wheel event `position` carries the scroll delta and `at` the pointer, when
            // given. The pointer is set first so that the step records where it happened. Steps of
            // 1 and 2 give a scroll of 3 but stay two entries in wheelSteps.
            if (e.hasAt)
                mousePosition = e.at;
            scroll += e.position;
            wheelSteps.push_back({e.position, mousePosition, e.modifiers});
            break;
        case RawEvent::Kind::Key:
            ApplyKey(e);
            break;
        case RawEvent::Kind::ReleaseAll:
            ApplyReleaseAll();
            break;
        case RawEvent::Kind::Touch: {
            if (e.phase == TouchPhase::Began) {
                auto it = std::find_if(touches.begin(), touches.end(),
                                       [&](const Touch& t) { return t.fingerId == e.code; });
                // A finger already in the list is not added again, so the searches by id find one
                // entry.
                if (it == touches.end())
                    touches.push_back({e.code, e.position, {}, TouchPhase::Began});
                break;
            }
            if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) {
                EndTouch(e.code, e.phase, &e.position);
                break;
            }
            auto it = std::find_if(touches.begin(), touches.end(),
                                   [&](const Touch& t) { return t.fingerId == e.code; });
            if (it == touches.end() || it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled)
                break;
            // Deltas add up over the frame: moves from 0 to 3 and on to 5 give 5.
            it->deltaPosition += e.position - it->position;
            it->position = e.position;
            if (it->phase != TouchPhase::Began)
                it->phase = TouchPhase::Moved;
            break;
        }
        }
    }
}

bool Input::AnythingHeld() const {
    // Queued events count because only the next BeginFrame applies them. Releases held back need
    // no check of their own: their buttons, keys and touches are still in these containers, so the
    // frame that delivers them is asked for.
    return !queue.empty() || !held.empty() || !keysHeld.empty() || !touches.empty();
}

} // namespace tintora
