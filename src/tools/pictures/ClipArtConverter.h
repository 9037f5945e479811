#pragma once

#include "SvgLineArtRewriter.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>
#include <optional>

// Converts one clip-art SVG into a colouring page: the line-art rewrite, then a square
// viewBox tight around the drawing (with a margin), then the outline raster at the page
// size. The stroke floor is applied against the final framing, so lines are at least
// minStrokePx wide on the page. Stray specks (a shape smaller than kSpeckSize of the
// drawing with nothing but open outside within kSpeckClearance of it: leftovers of the
// artist's editing, dots of degenerate arcs) are left out before framing, so they neither
// show nor shift the frame. Stateless; safe from several threads at once.
class ClipArtConverter {
public:
    static constexpr double kSpeckSize = 0.025;     // of the drawing's larger side
    static constexpr double kSpeckClearance = 0.03; // of the drawing's larger side

    struct Settings {
        SvgLineArtRewriter::Mode mode = SvgLineArtRewriter::Mode::Keep;
        SvgLineArtRewriter::LightFill lightFill = SvgLineArtRewriter::LightFill::None;
        double minStrokePx = 3.0;
        double outlineStrokePx = 4.0;
        double preferredStrokePx = 0.0; // for lines of large shapes (SvgLineArtRewriter::Options)
        double margin = 0.04;           // share of the page left free on each side
        int size = 2048;
    };

    struct Page {
        QByteArray svg; // the rewritten document, square viewBox, width = height = size
        QImage outline; // its outline raster, size x size
        QRectF viewBox;
        int specksDropped = 0;
    };

    static std::optional<Page> Convert(const QByteArray& original, const Settings& settings, QString* error);
};
