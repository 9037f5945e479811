#pragma once
// The region authoring check (`tintora --regions [--gap PX] [--map OUT.png] FILE...`): for
// each raster (PNG) or vector (SVG) picture, one line
//     FILE: WIDTHxHEIGHT, N regions (smallest A px, largest B px)
// counted by the segment masker's own region build at its default threshold, on the outline
// raster the painting scene builds from that picture: raster pictures through the colouring
// surface at their own size, vector pictures through the svg camera at 2048 x 2048. Gaps in
// the lines are closed as the masker closes them by default (the width for the outline's
// size), or up to `gap` pixels when given (0: the regions exactly as the lines close them).
// Sizes are open pixels. With `mapFile` (one FILE only) the region map is also written
// there as a 16-bit greyscale PNG, top row first: 0 on line pixels, the region id elsewhere.
// Picture authors use it to check that lines are closed.
//
// Returns 0 when every file was counted, 1 when some could not be read or the map not
// written (said on `err`, the others are still counted), 2 on bad usage (no file, a map for
// several files). Runs in an app context of its own; needs a Qt GUI application for vector
// text. Main thread only.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace tintora {

struct RegionCheckOptions {
    std::optional<int> gap;
    std::string mapFile;
};

int RunRegionCheck(const std::vector<std::string>& files, const RegionCheckOptions& options = {});
int RunRegionCheck(const std::vector<std::string>& files, const RegionCheckOptions& options,
                   std::ostream& out, std::ostream& err);

} // namespace tintora
