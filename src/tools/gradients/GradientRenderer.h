#pragma once
// Renders a gradient swatch: diagonal bands of the recipe's colour cycle, one full cycle
// across the image in each direction, so the image tiles without a seam both ways. Colours
// are blended in Oklab (no muddy middles between complementary colours) and ordered-dithered
// to hide banding; the dither pattern divides the size, so it tiles too.

#include "GradientRecipe.h"

#include <QImage>

namespace tintora::gradients {

class GradientRenderer {
public:
    // `size` must be a multiple of 4. Null image when a stop is not a colour.
    static QImage Render(const GradientRecipe& recipe, int size);
};

} // namespace tintora::gradients
