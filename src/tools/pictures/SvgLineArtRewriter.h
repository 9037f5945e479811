#pragma once

#include "XmlTree.h"

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <map>
#include <optional>
#include <set>

// Turns a clip-art SVG into colouring-book line art: every visible line is opaque black,
// light (coloured or white) fills are removed or made white, dark fills become solid black
// ink, and every stroke is at least a given width in output pixels so that outlines stay
// closed when rasterised. Text, embedded images, filters, masks, dashes and opacity are
// dropped, <use> references are expanded so that each shape carries its own explicit paint.
// Stateless; safe to call from several threads at once.
class SvgLineArtRewriter {
public:
    enum class Mode {
        Keep,    // keep the drawing's own lines; fills only decide what is ink
        Outline, // additionally give every visible shape a black outline
    };
    enum class LightFill {
        None,  // light fills become fill="none": the file itself renders as a pure alpha outline
        White, // light fills become opaque white (for rasterising: hidden lines stay hidden)
    };

    struct Options {
        Mode mode = Mode::Keep;
        LightFill lightFill = LightFill::None;
        double minStrokePx = 3.0;       // thinnest line, in output pixels
        double outlineStrokePx = 4.0;   // width of outlines added in Outline mode, in output pixels
        double pixelsPerUserUnit = 1.0; // output pixels per root user unit
        // When set: the root viewBox becomes this rectangle and width/height become outputSize.
        std::optional<QRectF> viewBox;
        int outputSize = 2048;
        // Shapes are numbered in document order (after <use> expansion), drawn or not, so a
        // number means the same shape in every rewrite of one source.
        std::set<int> droppedShapes; // left out of the result
        // Lines and outlines of large shapes are drawn at least preferredStrokePx wide (0: no
        // such floor). A shape gets no more of it than kFeatureStrokeShare of its size, so
        // small details (eyes, claws, whiskers) do not fill in; shapes of unknown size keep
        // the plain floors.
        double preferredStrokePx = 0.0;
        std::map<int, double> shapeSizes; // by shape number: larger side, in root user units
        // For measuring: every shape that is drawn gets the id ShapeId(number), replacing
        // its own, so its bounds can be asked of a renderer.
        bool tagShapes = false;
    };

    static constexpr char kShapeIdPrefix[] = "tintora-shape-";
    static QString ShapeId(int number) { return QLatin1String(kShapeIdPrefix) + QString::number(number); }

    // Brightness (largest channel) of a fill composited over white, below which it counts
    // as ink. Brightness rather than luminance, so that a saturated dark red or blue body
    // stays a region to colour while black and near-black shapes stay lines.
    static constexpr double kInkBrightness = 0.3;
    // Strokes lighter than this (over white) are highlights, not lines, and are removed.
    static constexpr double kHighlightLuminance = 0.85;
    static constexpr double kFeatureStrokeShare = 0.125;

    // Returns the rewritten document, or nothing (with error set) when the input is not XML.
    static std::optional<QByteArray> Rewrite(const QByteArray& svg, const Options& options, QString* error);
    // The same on an already parsed tree, in place.
    static void RewriteTree(XmlTree& tree, const Options& options);
};
