#pragma once
// AudioSourceBase: the settings every player keeps (clip, loop, volume clamped to 0..1,
// start time) with their getters, so an implementation adds only what reaches its device.
// Main thread only.

#include "engine/platform/IAudioSource.h"

#include <algorithm>

namespace tintora {

class AudioSourceBase : public IAudioSource {
public:
    void SetClip(const std::string& clipPath) override { clip = clipPath; }
    const std::string& Clip() const override { return clip; }
    void SetLoop(bool value) override { loop = value; }
    bool Loop() const override { return loop; }
    void SetVolume(float value) override { volume = std::clamp(value, 0.f, 1.f); }
    float Volume() const override { return volume; }
    void SetTime(float seconds) override { time = seconds; }
    float Time() const override { return time; }

protected:
    std::string clip;
    bool loop = false;
    float volume = 1.f;
    float time = 0.f;
};

} // namespace tintora
