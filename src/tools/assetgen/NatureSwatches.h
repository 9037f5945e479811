#pragma once

#include "SwatchRecipe.h"

#include <vector>

// Swatches of natural and fabric materials made from periodic noise: wood grain, marble, denim,
// zebra and tiger stripes, galaxy, camouflage and clouds.
class NatureSwatches {
public:
    static std::vector<SwatchRecipe> Recipes();

private:
    static QImage Wood();
    static QImage Marble();
    static QImage Denim();
    static QImage Zebra();
    static QImage Tiger();
    static QImage Galaxy();
    static QImage Camouflage();
    static QImage Clouds();
};
