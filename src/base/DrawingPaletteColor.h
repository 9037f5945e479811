#pragma once
// A plain palette of an imported palette document: id, name and colour strings.

#include <string>
#include <vector>

namespace tintora {

struct DrawingPaletteColor {
    std::string id;
    std::string name;
    std::vector<std::string> colors;
    // Kept as it stands in the document; not interpreted.
    std::string market_availability_dev_note_not_parsed;

    template <class V> void Fields(V& v) {
        v("id", id);
        v("name", name);
        v("colors", colors);
        v("market_availability_dev_note_not_parsed", market_availability_dev_note_not_parsed);
    }
};

} // namespace tintora
