#pragma once
// PictureProgress: how far a painting has come, counted on the picture's regions when it was
// saved: `regions` regions count (the page's background and specks too small to see are left
// out), `painted` of them carry paint on most of their pixels, and `finished` says every one
// of them is over 90 % painted. Plain value; any thread.

namespace tintora {

struct PictureProgress {
    int regions = 0;
    int painted = 0;
    bool finished = false;

    // painted / regions in [0, 1]; 0 without regions.
    float Share() const {
        return regions > 0 ? static_cast<float>(painted) / static_cast<float>(regions) : 0.f;
    }
    // The share as a whole percentage, rounded down so that 100 means every region.
    int Percent() const { return regions > 0 ? painted * 100 / regions : 0; }

    bool operator==(const PictureProgress&) const = default;
};

} // namespace tintora
