#pragma once
// The gradient swatches the palette asset refers to as "Textures/Gradients/<name>".

#include "GradientRecipe.h"

#include <vector>

namespace tintora::gradients {

struct GradientRecipes {
    static const std::vector<GradientRecipe>& All();
};

} // namespace tintora::gradients
