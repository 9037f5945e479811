#pragma once
// One palette of a TempRoot import document: its kind number, name and colour strings.

#include <cstdint>
#include <string>
#include <vector>

namespace tintora {

struct TempListColor {
    std::int32_t type = 0;
    std::string name;
    std::vector<std::string> colors;

    template <class V> void Fields(V& v) {
        v("type", type);
        v("name", name);
        v("colors", colors);
    }
};

} // namespace tintora
