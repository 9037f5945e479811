#include "ClipArtConverter.h"

#include "InkMap.h"
#include "LineArtRaster.h"

#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace {

// The bounds (root user units, lines included) of every drawn shape of a tagged draft, by
// shape number.
std::map<int, QRectF> ShapeBounds(const QByteArray& tagged, QSvgRenderer& renderer) {
    std::map<int, QRectF> shapes;
    static const QRegularExpression tag(
        QStringLiteral("id=\"%1(\\d+)\"").arg(QLatin1String(SvgLineArtRewriter::kShapeIdPrefix)));
    for (auto it = tag.globalMatch(QString::fromUtf8(tagged)); it.hasNext();) {
        const int number = it.next().captured(1).toInt();
        const QString id = SvgLineArtRewriter::ShapeId(number);
        shapes[number] = renderer.transformForElement(id).mapRect(renderer.boundsOnElement(id));
    }
    return shapes;
}

// The shapes that are stray specks (see the class comment), by number: the piece of ink
// a small shape draws is small too, with only open outside around it (a dot inside a face
// or a box has company, however far). The ink is measured rather than the shape's bounds,
// as a zero-length line still draws its caps.
std::set<int> StraySpecks(const std::map<int, QRectF>& shapes, const InkMap& ink, const QRectF& drawing) {
    std::set<int> specks;
    const double scale = std::max(drawing.width(), drawing.height());
    const double speckPx = ClipArtConverter::kSpeckSize * scale * ink.PixelsPerUnit();
    const int clearancePx = int(std::ceil(ClipArtConverter::kSpeckClearance * scale * ink.PixelsPerUnit()));
    for (const auto& [number, bounds] : shapes) {
        if (std::max(bounds.width(), bounds.height()) >= ClipArtConverter::kSpeckSize * scale) {
            continue;
        }
        const QRect own = ink.InkAround(ink.ToCanvas(bounds).adjusted(-1, -1, 1, 1));
        if (own.isEmpty() || std::max(own.width(), own.height()) >= speckPx) {
            continue;
        }
        const QRect reach = own.adjusted(-clearancePx, -clearancePx, clearancePx, clearancePx);
        if (ink.DrawingIn(reach) == ink.DrawingIn(own)) {
            specks.insert(number);
        }
    }
    return specks;
}

} // namespace

std::optional<ClipArtConverter::Page> ClipArtConverter::Convert(const QByteArray& original,
                                                                const Settings& settings, QString* error) {
    const auto fail = [&](const QString& message) -> std::optional<Page> {
        if (error) {
            *error = message;
        }
        return std::nullopt;
    };
    QRectF page;
    {
        QSvgRenderer renderer(original);
        if (!renderer.isValid()) {
            return fail(QStringLiteral("not a loadable SVG"));
        }
        page = renderer.viewBoxF();
    }
    if (page.width() <= 0.0 || page.height() <= 0.0) {
        return fail(QStringLiteral("empty viewBox"));
    }
    SvgLineArtRewriter::Options options;
    options.mode = settings.mode;
    options.lightFill = settings.lightFill;
    options.minStrokePx = settings.minStrokePx;
    options.outlineStrokePx = settings.outlineStrokePx;
    options.outputSize = settings.size;
    options.pixelsPerUserUnit = settings.size / std::max(page.width(), page.height());
    // Framing is measured on the drawing as it will look, with fills removed, so white
    // backgrounds do not count as part of the picture.
    SvgLineArtRewriter::Options framingOptions = options;
    framingOptions.lightFill = SvgLineArtRewriter::LightFill::None;
    framingOptions.tagShapes = true;
    const auto tagged = SvgLineArtRewriter::Rewrite(original, framingOptions, error);
    if (!tagged) {
        return std::nullopt;
    }
    QSvgRenderer draftRenderer(*tagged);
    if (!draftRenderer.isValid()) {
        return fail(QStringLiteral("rewritten SVG does not load"));
    }
    std::optional<InkMap> draft(std::in_place, draftRenderer, page);
    auto ink = draft->InkBounds();
    const std::map<int, QRectF> shapes = ShapeBounds(*tagged, draftRenderer);
    if (ink) {
        options.droppedShapes = StraySpecks(shapes, *draft, *ink);
    }
    if (settings.preferredStrokePx > 0.0) {
        options.preferredStrokePx = settings.preferredStrokePx;
        for (const auto& [number, bounds] : shapes) {
            options.shapeSizes[number] = std::max(bounds.width(), bounds.height());
        }
    }
    if (!options.droppedShapes.empty()) {
        framingOptions.droppedShapes = options.droppedShapes;
        framingOptions.tagShapes = false;
        const auto clean = SvgLineArtRewriter::Rewrite(original, framingOptions, error);
        if (!clean) {
            return std::nullopt;
        }
        QSvgRenderer cleanRenderer(*clean);
        draft.emplace(cleanRenderer, page);
        ink = draft->InkBounds();
    }
    if (!ink) {
        return fail(QStringLiteral("no lines left after the rewrite"));
    }
    const double side = std::max(ink->width(), ink->height()) / (1.0 - 2.0 * settings.margin);
    const QRectF box(ink->center().x() - side / 2.0, ink->center().y() - side / 2.0, side, side);
    options.viewBox = box;
    options.pixelsPerUserUnit = settings.size / side;
    auto svg = SvgLineArtRewriter::Rewrite(original, options, error);
    if (!svg) {
        return std::nullopt;
    }
    auto rendered = LineArtRaster::RenderSvg(*svg, settings.size);
    if (!rendered) {
        return fail(QStringLiteral("rewritten SVG does not render"));
    }
    return Page{std::move(*svg), LineArtRaster::ToOutline(*rendered), box, int(options.droppedShapes.size())};
}
