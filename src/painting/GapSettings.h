#pragma once
// GapSettings: how the region build closes gaps in the lines. Lines count as if every gap
// up to `gapWidth` pixels were closed (an odd width also closes one pixel more: the lines
// grow by whole pixels, ceil(gapWidth / 2) on each side); regions of fewer than
// `speckPixels` open pixels join a neighbour. Both 0: the regions are exactly the areas the
// lines close. The defaults are set for a 2048-pixel picture and scale with the longer side
// of the outline (the gap linearly, the speck area with its square).

namespace tintora {

struct GapSettings {
    static constexpr int DefaultGapAt2048 = 6;
    static constexpr int DefaultSpeckAt2048 = 12;
    static constexpr int MaxGap = 16;
    // Preference-store key of the "Close gaps in lines" setting: 1 on (the default), 0 off.
    static constexpr const char* PreferenceKey = "CloseGapsInLines";

    int gapWidth = 0;
    int speckPixels = 0;

    bool ClosesGaps() const { return gapWidth > 0; }
    // Half-width of the line growth.
    int Radius() const { return (gapWidth + 1) / 2; }

    static GapSettings Off() { return {}; }
    static GapSettings DefaultFor(int width, int height);
    // A chosen gap width (clamped to 0..MaxGap) with the default speck size for the outline.
    static GapSettings WithGap(int gapWidth, int width, int height);

    bool operator==(const GapSettings&) const = default;
};

} // namespace tintora
