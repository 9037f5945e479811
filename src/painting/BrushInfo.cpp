/*
 * Hands out sound players from a pool that grows when all are busy, so overlapping sounds need not
 * cut each other off.
 */
#include "painting/BrushInfo.h"

#include "engine/platform/AudioSourceFactory.h"

#include <algorithm>

namespace tintora {

std::shared_ptr<IAudioSource> BrushInfo::GetAudioSource() {
    const auto idle =
        std::find_if(audioSources.begin(), audioSources.end(), [](const auto& s) { return !s->IsPlaying(); });
    if (idle != audioSources.end())
        return *idle;
    // A player counts as idle until it is started, so two calls without a Play between them can
    // return the same one.
    audioSources.push_back(AudioSourceFactory::Create());
    return audioSources.back();
}

} // namespace tintora
