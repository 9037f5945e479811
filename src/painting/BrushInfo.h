#pragma once
// BrushInfo: one created painting tool of the brush manager — the tool's object, its decal
// brush, its sound player, the configuration it was made from, and the extra players that
// GetAudioSource hands out. Main thread only.

#include "base/BrushConfig.h"
#include "engine/core/GameObject.h"
#include "engine/paint/DecalBrush.h"
#include "engine/platform/IAudioSource.h"

#include <memory>
#include <vector>

namespace tintora {

class BrushInfo {
public:
    Ref<GameObject> brush;
    Ref<DecalBrush> pen;
    std::shared_ptr<IAudioSource> audioSource;
    BrushConfig brushConfig;
    std::vector<std::shared_ptr<IAudioSource>> audioSources;

    // The first extra player that is not playing; when all are playing (or there are none)
    // a new one is made, kept and returned.
    std::shared_ptr<IAudioSource> GetAudioSource();
};

} // namespace tintora
