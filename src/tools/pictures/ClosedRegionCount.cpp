/*
 * Counts the closed regions of an outline by copying its alpha, upside down, into an app raster
 * and building a region map on it.
 */
#include "ClosedRegionCount.h"

#include "engine/core/AppContext.h"
#include "engine/gfx/Texture2D.h"
#include "painting/ColoringBookMasker.h"
#include "painting/RegionMap.h"

#include <mutex>

int ClosedRegionCount::Count(const QImage& outline) {
    static std::mutex turn;
    // Taken before the context is created and released after it is destroyed, as locals go in
    // reverse order.
    const std::lock_guard lock(turn);
    tintora::AppContext context({.logToStderr = false});
    const QImage alpha = outline.convertToFormat(QImage::Format_Alpha8);
    const int w = alpha.width(), h = alpha.height();
    auto raster = tintora::Texture2D::Create(w, h, tintora::TextureFormat::Alpha8);
    // The app's rasters run bottom row first.
    for (int y = 0; y < h; ++y) {
        // With h = 3, raster row 0 comes from image row 2.
        const uchar* src = alpha.constScanLine(h - 1 - y);
        std::copy(src, src + w, raster->Data() + static_cast<std::size_t>(y) * w);
    }
    tintora::RegionMap map;
    map.Build(*raster, tintora::ColoringBookMasker::DefaultOutlineThreshold, 0,
              tintora::GapSettings::DefaultFor(w, h));
    return map.RegionCount();
}
