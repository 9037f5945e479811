#pragma once
// IAudioSource: one sound player, the way a scene object plays a short clip. A clip is a
// resource path without extension ("Sounds/Brushes/Brush", a WAV file under an asset root).
// Setting the clip, loop flag or start time takes effect at the next Play; the volume
// (0..1) applies at once, also while playing. Play restarts the clip from the start time.
//
// A player never reports a failure: a missing clip or a machine without an audio device
// plays nothing, silently, and the run goes on. Main thread only.

#include <string>

namespace tintora {

class IAudioSource {
public:
    virtual ~IAudioSource() = default;

    virtual void SetClip(const std::string& clipPath) = 0;
    virtual const std::string& Clip() const = 0;
    virtual void SetLoop(bool value) = 0;
    virtual bool Loop() const = 0;
    virtual void SetVolume(float value) = 0;
    virtual float Volume() const = 0;
    // Offset into the clip, seconds, at which the next Play starts.
    virtual void SetTime(float seconds) = 0;
    virtual float Time() const = 0;

    virtual void Play() = 0;
    virtual void Stop() = 0;
    // Started and neither stopped nor (for a clip that does not loop) finished.
    virtual bool IsPlaying() const = 0;
};

} // namespace tintora
