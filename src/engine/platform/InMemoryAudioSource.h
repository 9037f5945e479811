#pragma once
// InMemoryAudioSource: a player that plays nothing and remembers what it was asked, for
// tests. It plays from Play until Stop, or until Finish() for a clip that does not loop
// (the test decides when a play-once clip has ended).

#include "engine/platform/AudioSourceBase.h"

namespace tintora {

class InMemoryAudioSource final : public AudioSourceBase {
public:
    void Play() override;
    void Stop() override { playing = false; }
    bool IsPlaying() const override { return playing; }

    // Ends a clip that does not loop, as its last sample would.
    void Finish();
    int PlayCount() const { return playCount; }
    // The start time of the latest Play.
    float LastStartTime() const { return lastStartTime; }

private:
    bool playing = false;
    int playCount = 0;
    float lastStartTime = 0.f;
};

} // namespace tintora
