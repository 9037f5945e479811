#pragma once

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <optional>

// Rasterising and cleaning colouring-page outlines. An outline raster is black with the
// line coverage in alpha (transparent where there is no line), ARGB32. Pure functions on
// their arguments; safe from any thread.
class LineArtRaster {
public:
    // Renders an SVG document with its viewBox fitted into size x size (aspect kept,
    // centred) on a transparent image. Nothing when the document does not load.
    static std::optional<QImage> RenderSvg(const QByteArray& svg, int size);
    // A transparent size x size page to draw line art on.
    static QImage BlankPage(int size);
    // Sets the painter up for drawing closed outlines (antialiased black round-jointed pen
    // of the given width, no fill) and returns that pen.
    static QPen StartDrawing(QPainter& painter, double width);
    // Turns any rendering into an outline: coverage = alpha x darkness, so white paint
    // becomes transparent and black paint stays line.
    static QImage ToOutline(const QImage& rendered);
    // Closes open regions smaller than minArea pixels (crevices where lines meet) by making
    // them line, so that no speck of a region is left for the user to hunt for.
    static void FillSmallRegions(QImage& outline, int minArea);
    // Thickens lines by a square of the given radius (a max filter on alpha).
    static QImage Dilate(const QImage& outline, int radius);
    struct Metrics {
        int regions = 0;
        double inkShare = 0.0; // share of the image that is line
        double leak = 0.0;     // share of the inside that is reachable from the outside
    };
    // Region count and quality measures. The leak compares the outline with a copy whose
    // lines are thickened by leakRadius pixels: inside that closes off only when thickened
    // is a gap in the lines.
    static Metrics Measure(const QImage& outline, int leakRadius);
};
