#pragma once

#include <QImage>
#include <QRect>
#include <QRectF>
#include <cstdint>
#include <optional>
#include <vector>

class QSvgRenderer;

// A drawing rendered for measuring its ink: the page plus a tenth around it (drawings often
// overhang their page a little; far-off leftovers are ignored) on a kCanvas square. Answers
// where the ink is, which pieces of ink (4-connected) a spot touches, and how much of a
// rectangle is drawing (ink, or enclosed by ink) rather than open outside. Immutable once
// built; one per thread.
class InkMap {
public:
    static constexpr int kCanvas = 1024;
    static constexpr int kInkAlpha = 16; // a pixel with more alpha than this is ink

    InkMap(QSvgRenderer& renderer, const QRectF& page);

    // The ink bounds in user units, nothing when the drawing left no ink in the area.
    std::optional<QRectF> InkBounds() const;
    double PixelsPerUnit() const { return k; }
    // The canvas pixels a rectangle in user units covers (clipped to the canvas).
    QRect ToCanvas(const QRectF& rect) const;
    // The bounding box of every piece of ink with a pixel in the rectangle (empty if none).
    QRect InkAround(const QRect& pixels) const;
    // Pixels of the rectangle that are ink or enclosed by ink.
    int DrawingIn(const QRect& pixels) const;

private:
    QImage image;
    QRectF area;
    double k = 1.0;
    std::vector<int32_t> piece;   // per pixel: its piece of ink, or -1
    std::vector<QRect> pieceBox;  // per piece
    std::vector<int> drawingSums; // (kCanvas + 1)^2 summed counts of drawing pixels
};
