#pragma once

#include "SwatchRecipe.h"

#include <QImage>
#include <QStringList>
#include <vector>

// The texture swatches of the texture palettes: 256 x 256 opaque pictures that tile seamlessly
// (the right edge runs on into the left, the bottom into the top). Deterministic; any thread.
class SwatchGenerator {
public:
    static constexpr int kSize = 256;

    SwatchGenerator();

    QStringList Names() const;
    // The swatch named `name`; a null image for an unknown name.
    QImage Render(const QString& name) const;

private:
    std::vector<SwatchRecipe> recipes;
};
