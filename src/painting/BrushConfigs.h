#pragma once
// BrushConfigs: the brush list asset ("Configs/BrushConfigs"), one configured tool per brush
// type: its name, small and big icons, the decal parameters of its tool, its sound and
// whether the sound plays once or loops. Reached through BrushConfigs::I(). Main thread only.

#include "base/BrushConfig.h"
#include "base/ConfigAsset.h"

#include <vector>

namespace tintora {

class BrushConfigs : public ConfigAsset<BrushConfigs> {
public:
    std::vector<BrushConfig> configs;

    // The first configuration of `type`, or null when the list has none.
    const BrushConfig* Find(BrushType type) const;

    template <class V> void Fields(V& v) { v("configs", configs); }
};

} // namespace tintora
