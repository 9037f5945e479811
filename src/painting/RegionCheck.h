#pragma once
// The region authoring check (`tintora --regions FILE...`): for each raster (PNG) or vector
// (SVG) picture, one line
//     FILE: WIDTHxHEIGHT, N regions (smallest A px, largest B px)
// counted by the segment masker's own region build at its default threshold, on the outline
// raster the painting scene builds from that picture: raster pictures through the colouring
// surface at their own size, vector pictures through the svg camera at 2048 x 2048. Picture
// authors use it to check that lines are closed.
//
// Returns 0 when every file was counted, 1 when some could not be read (said on `err`, the
// others are still counted), 2 when no file was given. Runs in an app context of its own;
// needs a Qt GUI application for vector text. Main thread only.

#include <iosfwd>
#include <string>
#include <vector>

namespace tintora {

int RunRegionCheck(const std::vector<std::string>& files);
int RunRegionCheck(const std::vector<std::string>& files, std::ostream& out, std::ostream& err);

} // namespace tintora
