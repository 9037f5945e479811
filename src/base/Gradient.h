#pragma once
// One gradient of an imported palette document: its centre and end colour strings.

#include <string>

namespace tintora {

struct Gradient {
    std::string center_color;
    std::string end_color;

    template <class V> void Fields(V& v) {
        v("center_color", center_color);
        v("end_color", end_color);
    }
};

} // namespace tintora
