#pragma once
// SoundEffectAudioSource: the desktop player, over QSoundEffect (uncompressed WAV, low
// latency, no media pipeline; QMediaPlayer is avoided because it crashes on machines with no
// audio output). Needs a Qt application object for its event loop.
//
// It degrades silently: when there is no application object or no audio output device at
// creation, it keeps its settings and playing state without ever opening the audio system,
// and a clip that does not loop counts as finished at once. QSoundEffect cannot start
// inside a clip, so a start time other than zero plays from the beginning; the clips the
// app ships are cut so that zero is where they start.

#include "engine/platform/AudioSourceBase.h"

#include <memory>

class QSoundEffect;

namespace tintora {

class SoundEffectAudioSource final : public AudioSourceBase {
public:
    SoundEffectAudioSource();
    ~SoundEffectAudioSource() override;

    void SetClip(const std::string& clipPath) override;
    void SetLoop(bool value) override;
    void SetVolume(float value) override;

    void Play() override;
    void Stop() override;
    bool IsPlaying() const override;

    // Whether this player reaches a real audio device.
    bool HasDevice() const { return static_cast<bool>(effect); }

private:
    bool playing = false;
    std::unique_ptr<QSoundEffect> effect;
};

} // namespace tintora
