/*
 * Scales the default gap width and speck area to an outline's size, with WithGap setting the
 * limits for both factories.
 */
#include "painting/GapSettings.h"

#include <algorithm>
#include <cmath>

namespace tintora {

namespace {

double ScaleOf(int width, int height) {
    return std::max(std::max(width, height), 0) / 2048.0;
}

int SpeckFor(int width, int height) {
    const double s = ScaleOf(width, height);
    // At 1024 pixels the scale is 0.5, giving 12 * 0.25 = 3.
    return static_cast<int>(std::lround(GapSettings::DefaultSpeckAt2048 * s * s));
}

} // namespace

GapSettings GapSettings::DefaultFor(int width, int height) {
    const int gap = static_cast<int>(std::lround(DefaultGapAt2048 * ScaleOf(width, height)));
    return WithGap(gap, width, height);
}

GapSettings GapSettings::WithGap(int gapWidth, int width, int height) {
    GapSettings g;
    g.gapWidth = std::clamp(gapWidth, 0, MaxGap);
    // A zero gap also disables speck joining, so the result equals Off().
    g.speckPixels = g.gapWidth > 0 ? SpeckFor(width, height) : 0;
    return g;
}

} // namespace tintora
