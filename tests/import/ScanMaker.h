#pragma once
// Generated pictures for the import's tests and benchmark, made with Qt only (the tests never
// use the code they check):
//  - ScanOf: a known outline "printed" on grey paper with a light gradient, lying tilted on a
//    darker surface, blurred, with noise, saved as a JPEG of quality 60;
//  - PhotoLike: smooth overlapping shapes with gradients and noise, a stand-in for a photo.
// Both are deterministic for a seed.

#include <QByteArray>
#include <QImage>
#include <QTransform>

namespace tintora::test {

struct Scan {
    QByteArray jpeg;
    QImage image; // the decoded look of the scan before JPEG (RGB888)
    // Outline pixel (continuous coordinates, pixel i covers [i, i + 1)) -> scan pixel.
    QTransform outlineToScan;
};

struct ScanOptions {
    int width = 2550;
    int height = 3300;
    double tiltDegrees = 2.0; // counter-clockwise as seen
    double noise = 6.0;       // standard deviation, 8-bit levels
    double pageShare = 0.88;  // the page's size against the scan's (over 1: no edge shows)
    unsigned seed = 20251230;
};

// `outline`: black lines with alpha (a catalogue picture).
Scan ScanOf(const QImage& outline, const ScanOptions& options = {});

QImage PhotoLike(int width, int height, unsigned seed = 7);
QByteArray Jpeg(const QImage& image, int quality);

} // namespace tintora::test
