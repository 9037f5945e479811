#pragma once

#include <QImage>
#include <cstdint>

// Draws a mandala colouring page: concentric rings of petals, scallops, circles, stars and
// lattices around a centre flower, closed by an outer circle, every line a closed shape.
// The same seed always gives the same page. Returns an outline raster (black lines,
// coverage in alpha) of size x size. Pure; safe from any thread.
class MandalaGenerator {
public:
    static QImage Generate(uint64_t seed, int size);
};
