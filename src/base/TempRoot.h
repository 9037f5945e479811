#pragma once
// A simple palette import document: a name and a list of palettes (authoring only).

#include "base/TempListColor.h"

#include <string>
#include <vector>

namespace tintora {

struct TempRoot {
    std::string name;
    std::vector<TempListColor> listColor;

    template <class V> void Fields(V& v) {
        v("name", name);
        v("listColor", listColor);
    }
};

} // namespace tintora
