#pragma once
// LanguageConfig: one language the app offers — its name as the list shows it (written in
// the language itself), the code the localisation knows it by, and its flag. A record of the
// "Configs/LanguageConfigs" asset; the icon is a resource path there.

#include "engine/core/Object.h"
#include "engine/gfx/Sprite.h"

#include <string>

namespace tintora {

struct LanguageConfig {
    std::string name;
    std::string code;
    Ref<Sprite> icon;

    template <class V> void Fields(V& v) {
        v("name", name);
        v("code", code);
        v("icon", icon);
    }
};

} // namespace tintora
