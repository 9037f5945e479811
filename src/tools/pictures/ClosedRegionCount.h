#pragma once

#include <QImage>

// The number of regions the app's masker finds in an outline by default, gaps in the lines
// closed at the default width for its size (tintora::RegionMap with the default
// GapSettings). The masker's build keeps its pools in an app context, so calls take turns:
// each runs alone in a context of its own. Safe from any thread.
class ClosedRegionCount {
public:
    static int Count(const QImage& outline);
};
