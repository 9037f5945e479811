#pragma once
// The localisation term of a brush's shown name: "Brush_" + the configured name without
// spaces ("Big Brush" -> "Brush_BigBrush"). The configured name itself stays as it is in
// the brush list and in what the app stores or sends.

#include <algorithm>
#include <string>

namespace tintora {

inline std::string BrushNameTerm(std::string name) {
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    return "Brush_" + name;
}

} // namespace tintora
