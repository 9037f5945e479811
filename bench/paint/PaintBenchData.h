#pragma once
// Inputs shared by the paint benchmarks: the layer size, the region mask of line_2048.png's
// outside region, the half-painted layer, and the stroke geometry both engines draw.

#include "engine/gfx/Texture2D.h"

#include <QByteArray>
#include <cstdint>
#include <string>
#include <vector>

namespace paintbench {

constexpr int LayerSize = 2048;

QByteArray ReadBenchFile(const std::string& name);
// Alpha-8 mask (bottom-up rows), 255 on the 4-connected region of pixels with outline alpha
// <= 191 that holds the picture's corner: the big outside region. Aborts when the input
// does not match bench/data/inputs.txt.
const std::vector<std::uint8_t>& OutsideRegionMask();

// Dab centres of a long stroke of horizontal passes over the layer, `spacing` apart, rows
// 2 x radius apart.
std::vector<std::pair<float, float>> StrokeCentres(float radius, float spacing, int count);

} // namespace paintbench
