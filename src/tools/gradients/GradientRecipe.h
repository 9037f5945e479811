#pragma once
// One gradient swatch: its file name and its colour stops ("#RRGGBB"). The stops run round
// in a cycle (the last blends back into the first), which is what lets the image tile.

#include <string>
#include <vector>

namespace tintora::gradients {

struct GradientRecipe {
    std::string name;
    std::vector<std::string> stops;
};

} // namespace tintora::gradients
