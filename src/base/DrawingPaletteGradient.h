#pragma once
// A gradient palette of an imported palette document: id, name, colour strings and the
// gradients themselves.

#include "base/Gradient.h"

#include <string>
#include <vector>

namespace tintora {

struct DrawingPaletteGradient {
    std::string id;
    std::string name;
    std::vector<std::string> colors;
    std::vector<Gradient> gradients;

    template <class V> void Fields(V& v) {
        v("id", id);
        v("name", name);
        v("colors", colors);
        v("gradients", gradients);
    }
};

} // namespace tintora
