#pragma once

#include "SwatchRecipe.h"

#include <vector>

// Swatches built from repeating geometry: stripes, dots, checks, waves, zigzag, bricks, scales,
// plaid, honeycomb and rainbow. Every period divides the tile so the pattern wraps exactly.
class GeometricSwatches {
public:
    static std::vector<SwatchRecipe> Recipes();

private:
    static QImage Stripes();
    static QImage PolkaDots();
    static QImage Checks();
    static QImage Waves();
    static QImage Zigzag();
    static QImage Bricks();
    static QImage Scales();
    static QImage Plaid();
    static QImage Honeycomb();
    static QImage Rainbow();
};
