#include "engine/core/Input.h"

#include <algorithm>

namespace tintora {

void Input::QueuePointerMove(Vec2 p) { queue.push_back({RawEvent::Kind::Move, 0, false, TouchPhase::Began, p}); }

void Input::QueueMouseButton(int button, bool down, Vec2 p) {
    queue.push_back({RawEvent::Kind::Button, button, down, TouchPhase::Began, p});
}

void Input::QueueWheel(Vec2 delta) { queue.push_back({RawEvent::Kind::Wheel, 0, false, TouchPhase::Began, delta}); }

void Input::QueueKey(int key, bool down) { queue.push_back({RawEvent::Kind::Key, key, down, TouchPhase::Began, {}}); }

void Input::QueueTouch(int fingerId, TouchPhase phase, Vec2 p) {
    queue.push_back({RawEvent::Kind::Touch, fingerId, false, phase, p});
}

void Input::SetScreenSize(int width, int height) {
    screenWidth = width;
    screenHeight = height;
}

void Input::BeginFrame() {
    pressed.clear();
    released.clear();
    keysPressed.clear();
    keysReleased.clear();
    scroll = {};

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
    std::erase_if(touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    for (const auto& [id, phase] : pendingTouchEnd) {
        auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == id; });
        if (it != touches.end())
            it->phase = phase;
    }
    pendingTouchEnd.clear();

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
            } else if (pressed.count(e.code)) {
                pendingRelease.insert(e.code);
            } else {
                held.erase(e.code);
                released.insert(e.code);
            }
            break;
        case RawEvent::Kind::Wheel:
            scroll += e.position;
            break;
        case RawEvent::Kind::Key:
            if (e.down) {
                if (!keysHeld.count(e.code))
                    keysPressed.insert(e.code);
                keysHeld.insert(e.code);
            } else if (keysPressed.count(e.code)) {
                pendingKeyRelease.insert(e.code);
            } else {
                keysHeld.erase(e.code);
                keysReleased.insert(e.code);
            }
            break;
        case RawEvent::Kind::Touch: {
            auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == e.code; });
            if (e.phase == TouchPhase::Began) {
                if (it == touches.end())
                    touches.push_back({e.code, e.position, {}, TouchPhase::Began});
                break;
            }
            if (it == touches.end())
                break;
            const bool beganThisFrame = it->phase == TouchPhase::Began;
            if (e.phase == TouchPhase::Moved) {
                it->deltaPosition += e.position - it->position;
                it->position = e.position;
                if (!beganThisFrame)
                    it->phase = TouchPhase::Moved;
            } else if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) {
                it->deltaPosition += e.position - it->position;
                it->position = e.position;
                if (beganThisFrame)
                    pendingTouchEnd[e.code] = e.phase;
                else
                    it->phase = e.phase;
            }
            break;
        }
        }
    }
}

} // namespace tintora
