#pragma once

#include "SwatchRecipe.h"

#include <vector>

// Swatches of scattered little motifs: stars, hearts, confetti, flowers, grass, gold glitter,
// leopard spots and bubbles. Motifs sit on jittered grids whose cells divide the tile and are drawn
// wrapped, so the scatter continues across the edges.
class MotifSwatches {
public:
    static std::vector<SwatchRecipe> Recipes();

private:
    static QImage Stars();
    static QImage Hearts();
    static QImage Confetti();
    static QImage Flowers();
    static QImage Grass();
    static QImage GoldGlitter();
    static QImage Leopard();
    static QImage Bubbles();
};
