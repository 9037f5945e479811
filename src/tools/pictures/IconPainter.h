#pragma once

#include "RegionCounter.h"

#include <QImage>
#include <QRgb>
#include <vector>

// Category icons: one picture of the category coloured in, the way a finished page looks.
// Every region inside the drawing gets a colour of the category's palette, the lines stay
// black on top and the outside stays transparent. Pure functions; deterministic (the same
// outline and palette give the same pixels on every machine); safe from any thread.
class IconPainter {
public:
    // Regions alike in area (within this share) and in distance from the picture's centre
    // (within this share of its side) share a colour, so the rings of a mandala and the two
    // eyes of a face are coloured alike.
    static constexpr double kAlikeArea = 0.04;
    static constexpr double kAlikeDistance = 0.004;

    // The outline (black lines with their coverage in alpha) is first thickened by
    // lineRadius pixels so its lines survive the reduction, coloured at full size and then
    // reduced to size x size (aspect kept). An empty palette leaves the inside white.
    static QImage Paint(const QImage& outline, const std::vector<QRgb>& palette, int lineRadius, int size);

    // The palette index of every region (-1 for the outside), for a labelling of the outline
    // and the same labels grown into the lines (Grow): the largest region takes the first
    // colour, then, from the largest down, each region (with the regions alike it) the
    // colour fewest of its neighbours wear, and of those the one covering the least area so
    // far, so neighbours differ and the palette is spread evenly.
    static std::vector<int> ColourRegions(const RegionCounter::Labels& labels,
                                          const std::vector<int32_t>& grown, int paletteSize);
    // The labels with every line pixel given the region nearest to it (4-connected steps), so
    // each region's colour reaches under the middle of the lines that bound it.
    static std::vector<int32_t> Grow(const RegionCounter::Labels& labels);
};
