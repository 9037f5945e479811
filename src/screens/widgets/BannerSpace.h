#pragma once
// BannerSpace: how much of the bottom edge the banner ad takes now, in layout units (0 while
// no banner shows), so full screens can keep their bottom controls above it. Main thread.

namespace tintora {

struct BannerSpace {
    static float Height();
};

} // namespace tintora
