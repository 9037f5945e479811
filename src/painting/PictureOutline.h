#pragma once
// The outline raster the painting session masks with, made from a picture file's bytes:
// raster pictures (PNG, JPEG) through the colouring surface at their own size, vector
// pictures (SVG) through the svg camera at 2048 x 2048. Shared by the region authoring
// check and by tools that compare a saved painting with its picture's regions.
//
// Needs a current AppContext (it builds a few scene objects) and, for vector pictures, a Qt
// GUI application. Main thread only.

#include "engine/core/Object.h"

#include <QByteArray>
#include <string>

namespace tintora {

class Texture2D;

// Null with `error` set when the bytes are not a readable picture; `isVector` picks the
// SVG path.
Ref<Texture2D> BuildPictureOutline(const QByteArray& bytes, bool isVector, std::string& error);

} // namespace tintora
