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
// minStrokePx wide on the page. Stateless; safe from several threads at once.
class ClipArtConverter {
public:
    struct Settings {
        SvgLineArtRewriter::Mode mode = SvgLineArtRewriter::Mode::Keep;
        SvgLineArtRewriter::LightFill lightFill = SvgLineArtRewriter::LightFill::None;
        double minStrokePx = 3.0;
        double outlineStrokePx = 4.0;
        double margin = 0.04; // share of the page left free on each side
        int size = 2048;
    };

    struct Page {
        QByteArray svg;     // the rewritten document, square viewBox, width = height = size
        QImage outline;     // its outline raster, size x size
        QRectF viewBox;
    };

    static std::optional<Page> Convert(const QByteArray& original, const Settings& settings, QString* error);
};
