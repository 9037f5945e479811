#pragma once
// How a decal's paint combines with the layer under it.
//   Normal   — paint over ("source over", premultiplied).
//   Erase    — removes paint: every channel is scaled down by the coverage; colour ignored.
//   Multiply — the soft, darkening blend of markers and watercolours: multiplies into paint
//              that is there and paints normally on transparent pixels.
//   Smudge   — drags the paint found under the previous dab of the stroke into this one;
//              colour and tile texture ignored.

#include <optional>
#include <string>

namespace tintora {

enum class DecalBlendMode { Normal = 0, Erase = 1, Multiply = 2, Smudge = 3 };

// The name of a mode ("Normal", "Erase", "Multiply", "Smudge") and back; nullopt for an
// unknown name.
const char* DecalBlendModeName(DecalBlendMode mode);
std::optional<DecalBlendMode> ParseDecalBlendMode(const std::string& name);

} // namespace tintora
