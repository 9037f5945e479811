#pragma once
// AudioSourceFactory: makes the sound players of the current app context. The desktop
// player (SoundEffectAudioSource) unless the context was given another maker; tests install
// one that hands out InMemoryAudioSource objects and keeps them for inspection.
// Main thread only.

#include "engine/platform/IAudioSource.h"

#include <functional>
#include <memory>

namespace tintora {

class AudioSourceFactory {
public:
    using Maker = std::function<std::shared_ptr<IAudioSource>()>;

    // A new player from the current context's maker.
    static std::shared_ptr<IAudioSource> Create();
    // Replaces the current context's maker; an empty one restores the desktop player.
    static void SetMaker(Maker maker);
};

} // namespace tintora
