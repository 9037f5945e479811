/*
 * Counts each Play and keeps its start time; Finish leaves a looping clip playing.
 */
#include "engine/platform/InMemoryAudioSource.h"

namespace tintora {

void InMemoryAudioSource::Play() {
    playing = true;
    ++playCount;
    lastStartTime = time;
}

void InMemoryAudioSource::Finish() {
    if (!loop)
        playing = false;
}

} // namespace tintora
