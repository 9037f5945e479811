#pragma once
// Tweens of floats and 2-D vectors with the easing curves the app uses. A tween calls its
// setter every frame with the eased value, ends exactly on the end value, then calls its
// completion callback once. Tweens are keyed by a target pointer so that everything
// animating one object can be killed at once. Advanced by the frame loop after routines.
// Main thread only.

#include "engine/core/Math.h"

#include <functional>
#include <memory>
#include <vector>

namespace tintora {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad };

float Evaluate(Ease ease, float t);

class Tween {
public:
    Tween& SetEase(Ease value) {
        ease = value;
        return *this;
    }
    Tween& OnComplete(std::function<void()> fn) {
        onComplete = std::move(fn);
        return *this;
    }
    // Run on unscaled time (menus keep moving when game time is paused).
    Tween& SetUpdate(bool unscaled) {
        useUnscaled = unscaled;
        return *this;
    }
    Tween& SetDelay(float seconds) {
        delay = seconds;
        return *this;
    }
    // Stops the tween; with complete=true it first jumps to the end and calls back.
    void Kill(bool complete = false);
    bool IsActive() const { return active; }
    const void* Target() const { return target; }
    float Duration() const { return duration; }
    float Elapsed() const { return elapsed; }

private:
    friend class TweenManager;
    void Step(float dt, float unscaledDt);
    void Finish();

    const void* target = nullptr;
    float duration = 0.f;
    float elapsed = 0.f;
    float delay = 0.f;
    Ease ease = Ease::OutQuad;
    bool useUnscaled = false;
    bool active = true;
    std::function<void(float)> apply; // eased progress 0..1
    std::function<void()> onComplete;
};

using TweenHandle = std::shared_ptr<Tween>;

class TweenManager {
public:
    // Tweens a float from `from` to `to`. The setter is called with the current value.
    TweenHandle To(const void* target, float from, float to, float duration,
                   std::function<void(float)> setter);
    TweenHandle To(const void* target, Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> setter);
    // Kills every live tween of the target; returns how many were killed.
    int Kill(const void* target, bool complete = false);
    bool IsTweening(const void* target) const;
    void Update(float dt, float unscaledDt);
    std::size_t ActiveCount() const { return tweens.size(); }
    void Clear() { tweens.clear(); }

private:
    std::vector<TweenHandle> tweens;
};

// Tweens on the current context.
struct Tweens {
    static TweenHandle To(const void* target, float from, float to, float duration,
                          std::function<void(float)> setter);
    static TweenHandle To(const void* target, Vec2 from, Vec2 to, float duration,
                          std::function<void(Vec2)> setter);
    static int Kill(const void* target, bool complete = false);
};

} // namespace tintora
