/*
 * Turns a blend mode into its name and back; parsing compares against the names the first function
 * returns, so each spelling is written once.
 */
#include "engine/paint/DecalBlendMode.h"

namespace tintora {

const char* DecalBlendModeName(DecalBlendMode mode) {
    switch (mode) {
    case DecalBlendMode::Normal:
        return "Normal";
    case DecalBlendMode::Erase:
        return "Erase";
    case DecalBlendMode::Multiply:
        return "Multiply";
    case DecalBlendMode::Smudge:
        return "Smudge";
    }
    // Reached only by a value that matches no enumerator, such as a cast integer.
    return "Normal";
}

std::optional<DecalBlendMode> ParseDecalBlendMode(const std::string& name) {
    for (DecalBlendMode m :
         {DecalBlendMode::Normal, DecalBlendMode::Erase, DecalBlendMode::Multiply, DecalBlendMode::Smudge}) {
        if (name == DecalBlendModeName(m))
            return m;
    }
    return std::nullopt;
}

} // namespace tintora
