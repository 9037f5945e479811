/*
 * Looks the maker up in the current app context on each call, so installing another one changes
 * the players created afterwards and leaves those already handed out as they are.
 */
#include "engine/platform/AudioSourceFactory.h"

#include "engine/core/AppContext.h"
#include "engine/platform/SoundEffectAudioSource.h"

namespace tintora {

namespace {
struct AudioSourceMaker {
    AudioSourceFactory::Maker maker;
};
} // namespace

std::shared_ptr<IAudioSource> AudioSourceFactory::Create() {
    const auto& maker = AppContext::Current().Slot<AudioSourceMaker>().maker;
    if (maker)
        return maker();
    return std::make_shared<SoundEffectAudioSource>();
}

void AudioSourceFactory::SetMaker(Maker maker) {
    AppContext::Current().Slot<AudioSourceMaker>().maker = std::move(maker);
}

} // namespace tintora
