#pragma once
// One configured brush of the brush list asset. `tool` holds the decal brush's authored
// parameters as they stand in the asset (radius, shape, blend, opacity, ...); the brush
// layer turns them into a tool. `sound` is the resource path of the brush's audio clip.

#include "base/BrushType.h"
#include "engine/core/Object.h"
#include "engine/gfx/Sprite.h"

#include <nlohmann/json.hpp>
#include <string>

namespace tintora {

struct BrushConfig {
    BrushType type = BrushType::Eraser;
    std::string name;
    Ref<Sprite> icon;
    Ref<Sprite> bigIcon;
    nlohmann::json tool = nlohmann::json::object();
    std::string sound;
    bool soundPlayOne = false;
    float soundStartTime = 0.f;

    template <class V> void Fields(V& v) {
        v("type", type);
        v("name", name);
        v("icon", icon);
        v("bigIcon", bigIcon);
        v("tool", tool);
        v("sound", sound);
        v("soundPlayOne", soundPlayOne);
        v("soundStartTime", soundStartTime);
    }
};

} // namespace tintora
