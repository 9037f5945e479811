/*
 * Finds a brush's configuration by a linear search; the pointer leads into `configs` and lasts
 * until that vector changes.
 */
#include "painting/BrushConfigs.h"

#include <algorithm>

namespace tintora {

const BrushConfig* BrushConfigs::Find(BrushType type) const {
    const auto it =
        std::find_if(configs.begin(), configs.end(), [type](const BrushConfig& c) { return c.type == type; });
    return it == configs.end() ? nullptr : &*it;
}

} // namespace tintora
