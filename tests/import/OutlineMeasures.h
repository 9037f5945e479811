#pragma once
// Measures of outlines for the import's tests: regions counted as a painting counts them
// (the segment masker's region build, threshold 0.75, default gap closing for the size), line
// masks compared with a tolerance, and a known outline carried into an import's frame.

#include "import/ImportedOutline.h"

#include <QGuiApplication>
#include <QImage>
#include <QTransform>

#include <string>
#include <vector>

namespace tintora::test {

QGuiApplication& EnsureGuiApp();

// A catalogue picture's outline (black with alpha), from the build's generated assets.
QImage CataloguePicture(const std::string& path);

// Regions with the default gap closing, as the painting screen would see them.
int PaintingRegions(const OutlineRaster& outline);

// Line pixels (alpha of 192 or more), one byte a pixel.
std::vector<std::uint8_t> LineMask(const OutlineRaster& outline);

// Intersection over union of two line masks where a pixel counts as matched when a line
// pixel of the other mask lies within one pixel (8-neighbourhood): TP / (TP + FP + FN).
double TolerantIoU(const std::vector<std::uint8_t>& found, const std::vector<std::uint8_t>& truth, int width,
                   int height);

// `outline` carried into `made`'s frame: each pixel of the import samples the outline through
// `outlineToPicture` (continuous pixel coordinates) and the import's own picture-to-outline map.
OutlineRaster InFrameOf(const ImportedOutline& made, const QImage& outline,
                        const QTransform& outlineToPicture);

} // namespace tintora::test
