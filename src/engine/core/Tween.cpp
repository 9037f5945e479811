/*
 * Animates values by storing each tween's setter as a function of progress and stepping the tweens
 * on every Update. Step uses up the delay, adds to the elapsed time and applies the eased
 * progress, until Finish applies the end value and calls back. The manager loops over copies of
 * its list, so setters and callbacks may add or kill tweens; inactive ones are erased afterwards.
 */
#include "engine/core/Tween.h"

#include "engine/core/AppContext.h"

#include <algorithm>

namespace tintora {

float Evaluate(Ease ease, float t) {
    t = math::Clamp01(t);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2.f - t);
    case Ease::InOutQuad:
        // The two halves meet at 0.5, where both give 0.5; at 0.75 the second gives 0.875.
        return t < 0.5f ? 2.f * t * t : -1.f + (4.f - 2.f * t) * t;
    }
    return t;
}

void Tween::Kill(bool complete) {
    if (!active)
        return;
    if (complete) {
        Finish();
        return;
    }
    active = false;
}

void Tween::Finish() {
    // Cleared first, so a Kill issued from the setter or the callback returns early instead of
    // finishing again.
    active = false;
    if (apply)
        apply(1.f);
    if (onComplete) {
        // Moved out before the call, so the callback can set a new one without destroying the
        // function being run.
        auto fn = std::move(onComplete);
        onComplete = nullptr;
        fn();
    }
}

void Tween::Step(float dt, float unscaledDt) {
    if (!active)
        return;
    float step = useUnscaled ? unscaledDt : dt;
    if (delay > 0.f) {
        delay -= step;
        if (delay > 0.f)
            return;
        // Time beyond the delay counts towards the tween: 0.1 s of delay left and a step of 0.25 s
        // give 0.15 s of progress.
        step = -delay;
        delay = 0.f;
    }
    elapsed += step;
    // A little slack so that N frames of 1/N s end a 1 s tween despite float rounding.
    if (duration <= 0.f || elapsed >= duration - 1e-5f * duration) {
        elapsed = duration;
        Finish();
        return;
    }
    if (apply)
        apply(Evaluate(ease, elapsed / duration));
}

TweenHandle TweenManager::To(const void* target, float from, float to, float duration,
                             std::function<void(float)> setter) {
    auto t = std::make_shared<Tween>();
    t->target = target;
    t->duration = duration;
    t->apply = [from, to, setter = std::move(setter)](float k) {
        // At full progress the end value itself is passed, as the interpolation could miss it by
        // rounding.
        setter(k >= 1.f ? to : from + (to - from) * k);
    };
    tweens.push_back(t);
    return t;
}

TweenHandle TweenManager::To(const void* target, Vec2 from, Vec2 to, float duration,
                             std::function<void(Vec2)> setter) {
    auto t = std::make_shared<Tween>();
    t->target = target;
    t->duration = duration;
    t->apply = [from, to, setter = std::move(setter)](float k) {
        setter(k >= 1.f ? to : from + (to - from) * k);
    };
    tweens.push_back(t);
    return t;
}

int TweenManager::Kill(const void* target, bool complete) {
    int count = 0;
    const auto snapshot = tweens;
    for (const auto& t : snapshot) {
        // An earlier callback in this loop may already have ended a tween, so only those still
        // active are killed and counted.
        if (t->active && t->target == target) {
            t->Kill(complete);
            ++count;
        }
    }
    std::erase_if(tweens, [](const auto& t) { return !t->active; });
    return count;
}

bool TweenManager::IsTweening(const void* target) const {
    // Activity is checked because a tween killed through its handle stays listed until the next
    // erase.
    return std::any_of(tweens.begin(), tweens.end(),
                       [&](const auto& t) { return t->active && t->target == target; });
}

void TweenManager::Update(float dt, float unscaledDt) {
    const auto snapshot = tweens;
    for (const auto& t : snapshot)
        t->Step(dt, unscaledDt);
    std::erase_if(tweens, [](const auto& t) { return !t->active; });
}

TweenHandle Tweens::To(const void* target, float from, float to, float duration,
                       std::function<void(float)> setter) {
    return AppContext::Current().Tweens().To(target, from, to, duration, std::move(setter));
}

TweenHandle Tweens::To(const void* target, Vec2 from, Vec2 to, float duration,
                       std::function<void(Vec2)> setter) {
    return AppContext::Current().Tweens().To(target, from, to, duration, std::move(setter));
}

int Tweens::Kill(const void* target, bool complete) {
    return AppContext::Current().Tweens().Kill(target, complete);
}

} // namespace tintora
