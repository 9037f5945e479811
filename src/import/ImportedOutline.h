#pragma once
// ImportedOutline: what an import made: the outline, the kind it was made as, the regions a
// photo was cut into (0 for line art), and for line art where the page was found and how a
// pixel of the picture file (upright, at its own size) maps to the outline (x' = m[0] x + m[1] y + m[2],
// y' = m[3] x + m[4] y + m[5]).

#include "import/ImportKind.h"
#include "import/OutlineRaster.h"
#include "import/PageFrame.h"

#include <array>

namespace tintora {

struct ImportedOutline {
    OutlineRaster outline;
    ImportKind kind = ImportKind::LineArt;
    int regions = 0;
    PageFrame frame;
    std::array<double, 6> pictureToOutline = {1, 0, 0, 0, 1, 0};
};

} // namespace tintora
